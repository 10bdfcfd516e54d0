#include "core/version_box.h"

#include <string>

#include "core/version.h"
#include "platform/color.h"
#include "platform/form_slot.h"
#include "shaping/picture_holder.h"

namespace {

using tVersionSlot = platform::tFormSlot<tVersionBox>;

}  // namespace

tVersionBox::tVersionBox() : platform::Form(platform::FormStyle::FixedDialog) {
    SetCaption("バージョン情報");
    SetWidth(3945);
    SetHeight(1125);

    Command1.Move(3075, 120, 795, 345);
    Command1.SetCaption("OK");
    Command1.SetDefault(true);
    Command1.OnClick = UnloadVersionBox;

    Label3.Move(1080, 180, 1875, 285);
    Label3.SetCaption("Sorvenna");
    Label3.SetFont({"ＭＳ Ｐ明朝", 11.25, true, 128});

    Label2_1.Move(1515, 525, 1515, 285);
    Label2_1.SetCaption(std::string("Version ") + sVersion);
    Label2_1.SetFont({"Times New Roman", 9.75, true, 0});

    Line1[0].SetPoints(-135, 870, 10330, 870);
    Line1[0].SetColor(platform::RGB(255, 255, 255));
    Line1[1].SetPoints(-45, 885, 10330, 885);
    Line1[1].SetBorderWidth(2);
    Line1[2].SetPoints(-60, 870, 10330, 870);
    Line1[2].SetColor(platform::RGB(255, 255, 255));

    Label1.Move(780, 930, 2775, 225);
    Label1.SetCaption("タスクバーをゾンビから守れ！");

    Image1.Move(180, 210, 480, 480);
    Image1.SetPicture(IconPicture());

    OnCloseRequest = UnloadVersionBox;
}

tVersionBox& VersionBox() {
    return tVersionSlot::Get();
}

bool IsVersionBoxLoaded() {
    return tVersionSlot::IsLoaded();
}

// Called by the box's own OK button and close box, too.
void UnloadVersionBox() {
    tVersionSlot::UnloadFromOwnHandler();
}
