/*
 * Draws every shape's picture once, in the holder's constructor, and hands them out as shared
 * pointers, so a caller's picture outlives an unloaded holder. The form slot keeps the single
 * holder; the icon lives apart from it in a function static and needs no holder.
 */
#include "shaping/picture_holder.h"

#include <cstddef>
#include <stdexcept>

#include "platform/form_slot.h"
#include "shaping/art/icon_art.h"
#include "shaping/art_picture.h"
#include "shaping/shape_data.h"

namespace {

using tPictureSlot = platform::tFormSlot<tPictureHolder>;

static_assert(IsWellFormedArt(art::kIcon), "every row of the icon has the icon's width");

}  // namespace

tPictureHolder::tPictureHolder() {
    SetCaption("VPQ");
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = PictureOfArt(kShapeArt[i].picture, kArtLegend, kShapeArt[i].bMirrored);
    }
}

std::shared_ptr<const platform::Picture> tPictureHolder::pPicture(int32_t nIndex) const {
    // Index 27 has a record in the store but no picture, so it throws here.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(pictures_.size())) {
        throw std::out_of_range("no picture for this shape index");
    }
    return pictures_[static_cast<std::size_t>(nIndex)];
}

tPictureHolder& PictureHolder() {
    return tPictureSlot::Get();
}

bool IsPictureHolderLoaded() {
    return tPictureSlot::IsLoaded();
}

void UnloadPictureHolder() {
    tPictureSlot::Unload();
}

std::shared_ptr<const platform::Picture> IconPicture() {
    // Drawn on the first call only; later calls share it.
    static const std::shared_ptr<const platform::Picture> icon = [] {
        std::shared_ptr<platform::Picture> picture = PictureOfArt(art::kIcon);
        picture->bHasTransparentColor = true;
        picture->nTransparentColor = kArtWhite;
        return picture;
    }();
    return icon;
}
