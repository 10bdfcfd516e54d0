// The answer box: a window cut to a splash of blood, centred above the balloon band,
// holding the one text box the player types the word into.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/text_box.h"

// The most the answer box holds: far beyond any answer (two kanji, perhaps with
// spaces), and short enough that a paste of a whole book costs nothing per key.
inline constexpr int32_t kAnswerMaxLength = 64;

// Where Text1 lies on the splash, in twips: inside the splash's clear middle.
struct tAnswerField {
    int32_t nLeft, nTop, nWidth, nHeight;
};
inline constexpr tAnswerField kAnswerFieldTwips{270, 180, 1215, 195};

struct tAnswerBox : platform::Form {
    tAnswerBox();

    platform::TextBox Text1{*this};
};

// Loads the box at first use: sized, cut and painted to the splash, then placed.
tAnswerBox& AnswerBox();
bool IsAnswerBoxLoaded();
void UnloadAnswerBox();

// Key-down of Text1: Enter (13, whatever the shift state) submits the answer.
void Text1_KeyDown(int32_t nKeyCode, int32_t nShift);
// The answer timer ran out: the turn ends without a hit and the horde grows.
void Timer1_Timer();
