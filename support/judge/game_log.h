// What the X server said happened to the game's windows (the lines of
// vpq_shape_watch), replayed into what an end-to-end test concludes: which
// window plays which role, and the turns of the game (balloons shown, answered,
// timed out, bursts and where each started, the messages, the exit).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judge/game_sizes.h"

namespace judge {

enum class eRole {
    kForeign,  // another program's window: a panel's tooltip, a dock, the player's
    kStrip,
    kBox,
    kBalloonCentre,
    kBalloonLeft,
    kBalloonRight,
    kBurst,
    kMessage,
    kVersionBox,
    kMenu,
    kOtherOfTheGame,  // a window of the game's that plays none of these (yet)
};
const char* RoleName(eRole role);

struct tWindow {
    uint32_t id = 0;
    std::string sName;
    bool bOverride = false;
    bool bMapped = false;
    tRect rect;                       // root coordinates
    std::optional<tRect> firstShape;  // the first outline since the window was last hidden
    eRole role = eRole::kForeign;
    double nMappedAt = 0;
};

struct tBurst {
    uint32_t window = 0;
    tRect rect;                    // the window when it was shown
    std::optional<tRect> outline;  // its first outline, in root coordinates
    int32_t nSpeakerMiddle = 0;    // the speaker's middle (x) when it was answered
    // Where the particles start: the middle of the first outline.
    std::optional<std::pair<int32_t, int32_t>> Start() const;
};

struct tTurns {
    int nBalloons = 0;    // balloons shown
    int nAnswered = 0;    // ended by a right answer
    int nTimeouts = 0;    // ended by the answer time running out
    int nBurstsOwed = 0;  // answers whose speaker stood on the screen
    int nMessages = 0;    // win or defeat messages shown
    double nBalloonSince = 0;
};

// How a balloon's turn ended.
enum class eTurnEnd { kAnswered, kTimedOut };

class GameLog {
  public:
    explicit GameLog(const tDesktop& desktop);

    // One line of the watch; lines it does not know (the game's own output) are
    // left alone. Returns whether the line was an event.
    bool Add(std::string_view line);

    const tGameSizes& Sizes() const { return sizes_; }
    const tDesktop& Desktop() const { return desktop_; }
    const tTurns& Turns() const { return turns_; }
    const std::vector<tBurst>& Bursts() const { return bursts_; }
    std::optional<int> ExitStatus() const { return exitStatus_; }
    std::optional<int> GamePid() const { return gamePid_; }
    double LastTime() const { return nLastTime_; }

    // The window that plays the role now (the latest shown, 0 if none ever was).
    uint32_t WindowOf(eRole role) const;
    const tWindow* Window(uint32_t id) const;
    bool Mapped(uint32_t id) const;
    bool BalloonShown() const;
    // How the turn of the Nth balloon (1 the first) ended; nullopt while it is
    // not settled: a right answer settles it when the strip hides after it, a
    // timeout when the next balloon shows or play ends.
    std::optional<eTurnEnd> TurnEnd(int nBalloon) const;
    // The shown pop-ups of other programs (small override-redirect windows: a
    // panel's tooltip, a dock's menu) that overlap the window and came up after
    // it: what covers it on the screen. Managed windows stack as the window manager says (their
    // frames come up right after the windows they hold), not by their order here.
    std::vector<uint32_t> ForeignOver(uint32_t id) const;
    // Whether another program's shown window that is not most of the screen (a
    // dock, a panel's pop-up) lies over the point: a click there would be its.
    bool ForeignAt(int32_t x, int32_t y) const;
    // The speaker's middle in root pixels, from the balloon's end pieces: the
    // tail piece lies on the speaker's side and touches the figure.
    std::optional<int32_t> SpeakerMiddle() const;

  private:
    eRole RoleOf(const tWindow& w) const;
    void Shown(tWindow& w, double nTime);
    void Hidden(tWindow& w);
    void StripHidden();
    void SettleTurn();

    tGameSizes sizes_;
    tDesktop desktop_;
    std::map<uint32_t, tWindow> windows_;
    std::vector<uint32_t> shownOrder_;  // ids in the order they were last shown
    std::map<eRole, uint32_t> latest_;
    tTurns turns_;
    std::vector<tBurst> bursts_;
    bool bTurnPending_ = false;
    int32_t nPendingSpeaker_ = 0;
    int nPendingBalloon_ = 0;
    std::map<int, eTurnEnd> turnEnds_;  // by balloon, 1 the first
    std::optional<int> exitStatus_;
    std::optional<int> gamePid_;
    double nLastTime_ = 0;
};

// Every line of a recorded log, from its start.
GameLog ReadLog(const std::string& sPath, const tDesktop& desktop);

}  // namespace judge
