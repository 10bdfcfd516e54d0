/*
 * Closes the game's windows in two groups, each unload wrapped separately so one failure cannot
 * skip the rest.
 */
#include "core/game_forms.h"

#include "balloon/balloon.h"
#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/answer_box.h"
#include "core/end_message.h"
#include "core/strip.h"
#include "core/version_box.h"
#include "effects/burst.h"
#include "platform/tolerant.h"
#include "shaping/picture_holder.h"

using platform::Tolerant;

void UnloadQuestionForms() {
    Tolerant(UnloadAnswerBox);
    Tolerant(UnloadBalloonLeft);
    Tolerant(UnloadBalloonCentre);
    Tolerant(UnloadBalloonRight);
}

// A win calls FinishWin right after this, so bQuit stops LingerLoop before a pass could move
// zombies on unloaded forms.
void UnloadClosingForms() {
    Tolerant(UnloadPictureHolder);
    Tolerant(UnloadVersionBox);
    Tolerant(UnloadStrip);
    Tolerant(UnloadEndMessage);
    Tolerant([] { oBurst.RGNBarnEnd(); });
}

void UnloadAllForms() {
    UnloadQuestionForms();
    UnloadClosingForms();
    bPopLoaded = false;
}
