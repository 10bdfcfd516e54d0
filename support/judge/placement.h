// Where the game's windows must lie on the desktop, judged from what the watch
// saw of them and the game's own sizes at the desktop's scale. Each judgement
// is empty when it holds, else it says what it saw.
#pragma once

#include <cstddef>
#include <string>

#include "judge/game_log.h"

namespace judge {

// The strip on the taskbar's top edge, as wide as the stage.
std::string StripOnTaskbar(const GameLog& log);
// The answer box at its picture's size, centred on the stage within one of
// the game's pixels.
std::string BoxCentred(const GameLog& log);
// Burst N (1 the first): its window on the stage above the taskbar, and its
// particles starting at its speaker's middle, within 12 of the game's pixels.
std::string BurstAtSpeaker(const GameLog& log, std::size_t nBurst);
// Every burst of a speaker that stood wholly on the stage starts at that
// speaker (as BurstAtSpeaker), and there was at least one such burst: the
// others start cut by the stage's edge.
std::string BurstsAtSpeakers(const GameLog& log);
// The balloon's pieces read at one moment: side by side, the ends 18 and the
// middle 15 of the game's pixels high, the middle one a pixel of the game's
// below the ends' tops.
std::string BalloonInRow(const tRect& left, const tRect& centre, const tRect& right,
                         const tGameSizes& sizes);

}  // namespace judge
