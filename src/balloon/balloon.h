// The speech balloon: three windows in a row beside the speaking zombie, the
// centre one showing the word, the end pieces cut to outlines from the balloon's
// own shape store.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "balloon/balloon_layout.h"
#include "balloon/pop_shapes.h"
#include "platform/form.h"

// The balloon's shape store: blocks 0 to 3 are the end pieces' outlines, block 4
// stays all zero. Zero-filled until the first balloon loads it.
inline std::array<tPopBlock, 5> PopRgnData{};
static_assert(sizeof(tPopBlock) == 432 && sizeof(PopRgnData) == 2160);

// Set by the first balloon, once the pieces are parked and the store is filled.
inline bool bPopLoaded = false;

// Gives the keyboard focus back to the answer box, which a shown balloon would
// otherwise have taken. The answer box sets it.
inline std::function<void()> ReturnFocusToAnswerBox;

// Builds the balloon for sText and shows it, on nSide of nAnchorX (tail on the
// anchor's side); any other side keeps the last balloon's end pieces. Its bottom
// sits at nBottomY (twips), except the first balloon's, 30 twips higher.
// Starts the answer timer BalloonCentre().Timer1.
void ShowBalloon(const std::string& sText, double nAnchorX, double nBottomY, tSide nSide);

// Fills blocks 0 to 3 of PopRgnData.
void LoadPopShapes();

// Cuts the window to balloon shape nIndex (0 to 4). A failure shows its message
// and ends the program.
void ShapePopWindow(int32_t nIndex, platform::Form& window);
