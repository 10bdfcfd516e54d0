#include "balloon/balloon.h"

#include <stdexcept>

#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "platform/moved_together.h"
#include "platform/region.h"
#include "shaping/shaping_ops.h"

namespace {

// Out of sight: the first balloon loads its windows here, before they are placed.
constexpr double kParked = -30000;

constexpr double kPieceHeight = 270;
constexpr double kCentreHeight = 220;
constexpr double kCentreTextTop = 40;
constexpr double kCentreDrop = 10;  // puts Line1 on the end pieces' top outline row
constexpr double kLowerLineRise = 8;

// Picture (and shape) index and width of one end piece.
struct tPiece {
    int32_t nIndex;
    double nWidth;
};
struct tPieces {
    tPiece left;
    tPiece right;
};
// The tail always ends up on the speaker's side.
constexpr std::array<tPieces, 2> kPiecesBySide{{
    {{0, 120}, {1, 105}},  // balloon right of the speaker
    {{2, 105}, {3, 120}},  // balloon left of the speaker
}};

void DressPiece(platform::Form& piece, const tPiece& look) {
    piece.SetPicture(BalloonCentre().Picture1[static_cast<size_t>(look.nIndex)]);
    piece.SetHeight(kPieceHeight);
    piece.SetWidth(look.nWidth);
    ShapePopWindow(look.nIndex, piece);
}

}  // namespace

void ShowBalloon(const std::string& sText, double nAnchorX, double nBottomY, tSide nSide) {
    tBalloonLeft& left = BalloonLeft();
    tBalloonCentre& centre = BalloonCentre();
    tBalloonRight& right = BalloonRight();
    if (!bPopLoaded) {
        left.Move(kParked, kParked);
        centre.Move(kParked, kParked);
        right.Move(kParked, kParked);
        LoadPopShapes();
        bPopLoaded = true;
    }

    centre.Cls();
    centre.SetWidth(centre.TextWidth(sText));
    centre.SetHeight(kCentreHeight);
    centre.SetCurrentY(kCentreTextTop);
    centre.Print(sText);

    // Any other side keeps the previous balloon's end pieces.
    if (nSide == tSide::RightOfSpeaker || nSide == tSide::LeftOfSpeaker) {
        const tPieces& pieces = kPiecesBySide[static_cast<size_t>(nSide)];
        DressPiece(left, pieces.left);
        DressPiece(right, pieces.right);
    }

    // Read once the end pieces have their height, so the first balloon of a run
    // stands where every later one does: its bottom on nBottomY.
    const double nTop = nBottomY - left.Height();

    const double nCentreWidth = centre.Width();
    const double nLowerLineY = centre.Height() - kLowerLineRise;
    centre.Line1.SetPoints(0, 0, nCentreWidth, 0);
    centre.Line2.SetPoints(0, nLowerLineY, nCentreWidth, nLowerLineY);

    const tBalloonLefts lefts =
        BalloonLefts(nAnchorX, nSide, left.Width(), centre.Width(), right.Width());
    centre.Timer1.SetEnabled(true);
    {
        // The first showing shows all three pieces at once, in their places.
        const platform::MovedTogether together;
        left.Move(lefts.nLeftL, nTop);
        centre.Move(lefts.nLeftC, nTop + kCentreDrop);
        right.Move(lefts.nLeftR, nTop);
        left.Show();
        centre.Show();
        right.Show();
    }
    if (ReturnFocusToAnswerBox) {
        ReturnFocusToAnswerBox();
    }
}

void LoadPopShapes() {
    for (size_t k = 0; k < kPopShapes.size(); ++k) {
        PopRgnData[k] = kPopShapes[k];
    }
}

void ShapePopWindow(int32_t nIndex, platform::Form& window) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(PopRgnData.size())) {
        throw std::out_of_range("balloon shape index " + std::to_string(nIndex));
    }
    const tPopBlock& block = PopRgnData[static_cast<size_t>(nIndex)];
    std::optional<platform::Region> region =
        platform::ExtCreateRegion(&platform::kIdentityTransform, block.BytesInUse(), &block);
    if (!region) {
        FailShaping("リージョンデータの読み込みに失敗しました。");
    }
    if (platform::SetWindowRgn(window, std::move(*region), true) == 0) {
        FailShaping("ウィンドウの整形に失敗しました。");
    }
}
