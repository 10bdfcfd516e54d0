// vpq_judge: what an end-to-end game concludes from the X server, judged from
// the game's own art and sizes at the desktop's scale (VPQ_DESKTOP_SCALE,
// VPQ_DESKTOP_STAGE, VPQ_DESKTOP_TASKBAR_TOP, as the desktop runner tells them).
// LOG is the event log of vpq_shape_watch, which may still be growing.
//
//   vpq_judge sizes                 the game's sizes as shell assignments
//   vpq_judge roles LOG             the windows by role as shell assignments
//                                   (strip=0x... box= center= left= right= burst=
//                                   message= version= menu=; empty if never shown)
//   vpq_judge turns LOG             the turns as shell assignments (E2E_BALLOONS=
//                                   E2E_KILLS= E2E_TIMEOUTS= E2E_BURSTS=
//                                   E2E_BURSTS_OWED= E2E_MESSAGES=)
//   vpq_judge burst LOG [N]         burst N (1 the first; the latest without N):
//                                   "WIN X Y W H START_X START_Y SPEAKER_X"
//   vpq_judge covered LOG WIN       other programs' windows over WIN; status 1 if any
//   vpq_judge heads STRIP           how many zombies stand in the strip
//   vpq_judge head STRIP            "X Y": a whole head's middle in root pixels,
//                                   one of them at random; status 1 if none
//   vpq_judge serve                 a judge that a script feeds the watch's lines
//       to as it reads them, on standard input: a line that starts with a time
//       is an event (no answer); any other is a question, answered with one
//       line at once: roles, turns (E2E_BALLOONS=... as shell assignments),
//       state WIN (the window's role, the roles and the turns, assigned), role WIN, burst [N],
//       speaker, covered WIN, heads STRIP, head STRIP (an empty line when there is none),
//       click STRIP BUTTON (clicks a figure, the server held from the look to
//       the click: "X Y UNDER", UNDER the root's child under the pointer; empty
//       when no figure shows), turn N (how balloon N's turn ended: answered,
//       timed_out, or empty while it is not settled), grabbed (yes when another
//       client holds the pointer and the keyboard, as an open menu does),
//       check NAME [N] (empty when it holds, else what was seen: strip_on_taskbar,
//       box_centred, burst_at_speaker N, bursts_at_speakers, balloon_in_row,
//       read from the server)
//   vpq_judge wait SECONDS LOG CONDITION [ARG]
//       until CONDITION holds: balloon (its three pieces shown), answered N,
//       timeouts N, burst N (N bursts with their first outline), message, exit
//       (prints the status), shown WIN, hidden WIN. Status 1 at the deadline,
//       saying what it saw.
//
// Exit status: 0 yes, 1 no, 2 bad usage or no display.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "judge/aim.h"
#include "judge/deadline.h"
#include "judge/game_log.h"
#include "judge/heads.h"
#include "judge/log_follower.h"
#include "judge/placement.h"
#include "x_probe.h"

namespace {

using judge::eRole;

int Usage() {
    std::fprintf(
        stderr,
        "usage: vpq_judge sizes | serve | roles LOG | turns LOG | burst LOG [N] | covered LOG "
        "WIN | heads STRIP | head STRIP | wait SECONDS LOG CONDITION [ARG]\n");
    return 2;
}

std::string Hex(uint32_t id) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%x", id);
    return s;
}

uint32_t WindowArg(const char* s) {
    return static_cast<uint32_t>(std::strtoul(s, nullptr, 0));
}

// The roles on one line, as the scripts name their variables.
std::string RolesLine(const judge::GameLog& log) {
    const std::pair<const char*, eRole> roles[] = {{"strip", eRole::kStrip},
                                                   {"box", eRole::kBox},
                                                   {"center", eRole::kBalloonCentre},
                                                   {"left", eRole::kBalloonLeft},
                                                   {"right", eRole::kBalloonRight},
                                                   {"burst", eRole::kBurst},
                                                   {"message", eRole::kMessage},
                                                   {"version", eRole::kVersionBox},
                                                   {"menu", eRole::kMenu}};
    std::string sLine;
    for (auto [name, role] : roles) {
        const uint32_t id = log.WindowOf(role);
        sLine += std::string(sLine.empty() ? "" : " ") + name + "=" + (id ? Hex(id) : "");
    }
    return sLine;
}

std::string TurnsLine(const judge::GameLog& log) {
    const judge::tTurns& t = log.Turns();
    return "E2E_BALLOONS=" + std::to_string(t.nBalloons) +
           " E2E_KILLS=" + std::to_string(t.nAnswered) +
           " E2E_TIMEOUTS=" + std::to_string(t.nTimeouts) +
           " E2E_BURSTS=" + std::to_string(log.Bursts().size()) +
           " E2E_BURSTS_OWED=" + std::to_string(t.nBurstsOwed) +
           " E2E_MESSAGES=" + std::to_string(t.nMessages);
}

void PrintRoles(const judge::GameLog& log) {
    std::printf("%s\n", RolesLine(log).c_str());
}

void PrintTurns(const judge::GameLog& log) {
    std::printf("%s\n", TurnsLine(log).c_str());
}

// Empty when there is no such burst, or it has no outline yet.
std::string BurstLine(const judge::GameLog& log, std::size_t nIndex) {
    const auto& bursts = log.Bursts();
    if (bursts.empty() || nIndex > bursts.size())
        return "";
    const judge::tBurst& b = bursts[nIndex == 0 ? bursts.size() - 1 : nIndex - 1];
    const auto start = b.Start();
    if (!start)
        return "";
    char s[160];
    std::snprintf(s, sizeof s, "%s %d %d %d %d %d %d %d", Hex(b.window).c_str(), b.rect.x, b.rect.y,
                  b.rect.width, b.rect.height, start->first, start->second, b.nSpeakerMiddle);
    return s;
}

int PrintBurst(const judge::GameLog& log, std::size_t nIndex) {
    const std::string sLine = BurstLine(log, nIndex);
    if (sLine.empty())
        return 1;
    std::printf("%s\n", sLine.c_str());
    return 0;
}

std::string CoveredLine(const judge::GameLog& log, uint32_t id) {
    std::string sLine;
    for (uint32_t over : log.ForeignOver(id)) {
        const judge::tWindow* w = log.Window(over);
        char s[160];
        std::snprintf(s, sizeof s, "%s%s %dx%d+%d+%d \"%s\"", sLine.empty() ? "" : ", ",
                      Hex(over).c_str(), w->rect.width, w->rect.height, w->rect.x, w->rect.y,
                      w->sName.c_str());
        sLine += s;
    }
    return sLine;
}

// The heads in the strip's outline as the probe reads it now, in root pixels;
// nullopt when the strip is gone.
std::optional<std::vector<judge::tHead>> HeadsIn(xprobe::XProbe& probe, uint32_t strip,
                                                 int32_t nScale) {
    const auto shape = probe.BoundingShape(strip);
    const auto geometry = probe.RootGeometry(strip);
    if (!shape || !geometry)
        return std::nullopt;
    std::vector<judge::tRect> rects;
    for (const xprobe::Rect& r : shape->rects) rects.push_back({r.x, r.y, r.width, r.height});
    std::vector<judge::tHead> heads = judge::FindHeads(rects, geometry->width, nScale);
    for (judge::tHead& h : heads) h.x += geometry->x, h.y += geometry->y;
    return heads;
}

std::vector<judge::tHead> HeadsOnScreen(uint32_t strip, int32_t nScale) {
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "vpq_judge: no display\n");
        std::exit(2);
    }
    auto heads = HeadsIn(probe, strip, nScale);
    if (!heads) {
        std::fprintf(stderr, "vpq_judge: no window %s\n", Hex(strip).c_str());
        std::exit(1);
    }
    return *heads;
}

// A whole head, one of them at random, and none that another program's window
// (a dock) lies over, when the log tells them.
std::optional<judge::tHead> AimAt(const std::vector<judge::tHead>& heads,
                                  const judge::GameLog* log) {
    std::vector<judge::tHead> whole;
    for (const judge::tHead& h : heads)
        if (h.bWhole && !(log && log->ForeignAt(h.x, h.y)))
            whole.push_back(h);
    if (whole.empty())
        return std::nullopt;
    static std::mt19937 random{std::random_device{}()};
    return whole[std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random)];
}

// "X Y", a whole head's middle; empty if none.
std::string HeadLine(uint32_t strip, int32_t nScale, const judge::GameLog* log = nullptr) {
    const auto h = AimAt(HeadsOnScreen(strip, nScale), log);
    return h ? std::to_string(h->x) + " " + std::to_string(h->y) : "";
}

// A click of the button on a figure. The figures walk, and a loaded machine
// may take its time between a look at the strip and a click: so the server is
// held from the look to the click, the game's next outline waits behind it,
// and the press lands where the figure was seen. The game itself runs on; only
// its requests to the server wait, and the hold is short: the point is any of
// the outline's, none that another program's window (a dock) lies over, and
// the pointer tries a few until the server names the strip under it (some
// servers and window managers, XWayland's and icewm's, name another window
// where the figure shows: the last point tried is clicked all the same).
// "X Y UNDER": where it clicked and the root's child under the pointer then;
// empty when no figure shows on the stage, or the strip is hidden or gone.
// The judge's own connection, for the questions asked while it serves.
xprobe::XProbe& Probe() {
    static xprobe::XProbe probe;
    return probe;
}

std::string ClickLine(uint32_t strip, uint8_t nButton, const judge::tDesktop& desktop,
                      const judge::GameLog& log) {
    xprobe::XProbe& probe = Probe();
    static std::mt19937 random{std::random_device{}()};
    if (!probe.Connected())
        return "";
    const xprobe::XProbe::Hold hold(probe);
    const auto shape = probe.BoundingShape(strip);
    const auto geometry = probe.RootGeometry(strip);
    if (!shape || !geometry || !probe.Viewable(strip))
        return "";
    std::vector<judge::tRect> rects;
    for (const xprobe::Rect& r : shape->rects) rects.push_back({r.x, r.y, r.width, r.height});
    const judge::tRect window{geometry->x, geometry->y, geometry->width, geometry->height};
    std::vector<judge::tPoint> points;
    for (const judge::tPoint& p : judge::FigurePoints(rects, window, desktop.stage))
        if (!log.ForeignAt(p.x, p.y))
            points.push_back(p);
    std::shuffle(points.begin(), points.end(), random);
    if (points.size() > 8)
        points.resize(8);
    std::optional<uint32_t> under;
    for (const judge::tPoint& p : points) {
        under = probe.MovePointer(p.x, p.y);
        if (!under)
            return "";
        if (*under == strip || &p == &points.back()) {
            probe.Click(nButton);
            return std::to_string(p.x) + " " + std::to_string(p.y) + " " + Hex(*under);
        }
    }
    return "";
}

// The balloon's pieces as the server has them at one moment (they move one
// after another as the speaker walks, a frame apart from the next move).
std::string BalloonInRowNow(const judge::GameLog& log) {
    xprobe::XProbe& probe = Probe();
    if (!probe.Connected())
        return "no display";
    std::optional<xprobe::Rect> pieces[3];
    {
        const xprobe::XProbe::Hold hold(probe);
        const eRole roles[] = {eRole::kBalloonLeft, eRole::kBalloonCentre, eRole::kBalloonRight};
        for (int i = 0; i < 3; ++i) pieces[i] = probe.RootGeometry(log.WindowOf(roles[i]));
    }
    if (!pieces[0] || !pieces[1] || !pieces[2])
        return "the balloon is not shown";
    auto rect = [](const xprobe::Rect& r) { return judge::tRect{r.x, r.y, r.width, r.height}; };
    return judge::BalloonInRow(rect(*pieces[0]), rect(*pieces[1]), rect(*pieces[2]), log.Sizes());
}

std::string CheckLine(const judge::GameLog& log, const std::string& sCheck,
                      const std::string& sArg) {
    if (sCheck == "strip_on_taskbar")
        return judge::StripOnTaskbar(log);
    if (sCheck == "box_centred")
        return judge::BoxCentred(log);
    if (sCheck == "burst_at_speaker")
        return judge::BurstAtSpeaker(log, std::strtoul(sArg.c_str(), nullptr, 10));
    if (sCheck == "bursts_at_speakers")
        return judge::BurstsAtSpeakers(log);
    if (sCheck == "balloon_in_row")
        return BalloonInRowNow(log);
    return "no check " + sCheck;
}

std::string TurnLine(const judge::GameLog& log, int nBalloon) {
    const auto end = log.TurnEnd(nBalloon);
    if (!end)
        return "";
    return *end == judge::eTurnEnd::kAnswered ? "answered" : "timed_out";
}

int Serve(const judge::tDesktop& desktop) {
    judge::GameLog log(desktop);
    for (std::string sLine; std::getline(std::cin, sLine);) {
        if (!sLine.empty() && sLine[0] >= '0' && sLine[0] <= '9') {
            log.Add(sLine);
            continue;
        }
        std::istringstream in(sLine);
        std::string sQuestion, sArg;
        in >> sQuestion >> sArg;
        std::string sAnswer;
        if (sQuestion == "roles")
            sAnswer = RolesLine(log);
        else if (sQuestion == "turns")
            sAnswer = TurnsLine(log);
        else if (sQuestion == "state") {
            // All a script keeps after an event, in one answer.
            const judge::tWindow* w = log.Window(WindowArg(sArg.c_str()));
            sAnswer = "WIN_ROLE[" + sArg + "]=" + (w ? judge::RoleName(w->role) : "") + " " +
                      RolesLine(log) + " " + TurnsLine(log);
        } else if (sQuestion == "role") {
            const judge::tWindow* w = log.Window(WindowArg(sArg.c_str()));
            sAnswer = w ? judge::RoleName(w->role) : "";
        } else if (sQuestion == "burst")
            sAnswer = BurstLine(log, sArg.empty() ? 0 : std::strtoul(sArg.c_str(), nullptr, 10));
        else if (sQuestion == "speaker") {
            const auto nMiddle = log.SpeakerMiddle();
            sAnswer = nMiddle ? std::to_string(*nMiddle) : "";
        } else if (sQuestion == "covered")
            sAnswer = CoveredLine(log, WindowArg(sArg.c_str()));
        else if (sQuestion == "heads")
            sAnswer = std::to_string(HeadsOnScreen(WindowArg(sArg.c_str()), desktop.nScale).size());
        else if (sQuestion == "head")
            sAnswer = HeadLine(WindowArg(sArg.c_str()), desktop.nScale, &log);
        else if (sQuestion == "click") {
            int nButton = 1;
            in >> nButton;
            sAnswer =
                ClickLine(WindowArg(sArg.c_str()), static_cast<uint8_t>(nButton), desktop, log);
        } else if (sQuestion == "turn")
            sAnswer = TurnLine(log, std::atoi(sArg.c_str()));
        else if (sQuestion == "grabbed")
            sAnswer = Probe().Connected() && Probe().OthersGrabInput() ? "yes" : "";
        else if (sQuestion == "check") {
            std::string sNth;
            in >> sNth;
            sAnswer = CheckLine(log, sArg, sNth);
        } else
            sAnswer = "? " + sLine;
        std::cout << sAnswer << std::endl;
    }
    return 0;
}

// The condition of a wait, asked of the log as it grows.
bool Holds(const judge::GameLog& log, const std::string& sCondition, const char* sArg) {
    const int n = sArg ? std::atoi(sArg) : 1;
    if (sCondition == "balloon")
        return log.BalloonShown();
    if (sCondition == "answered")
        return log.Turns().nAnswered >= n;
    if (sCondition == "timeouts")
        return log.Turns().nTimeouts >= n;
    if (sCondition == "burst") {
        const auto& bursts = log.Bursts();
        return static_cast<int>(bursts.size()) >= n &&
               bursts[static_cast<std::size_t>(n - 1)].outline.has_value();
    }
    if (sCondition == "message")
        return log.Turns().nMessages > 0;
    if (sCondition == "exit")
        return log.ExitStatus().has_value();
    if (sCondition == "shown")
        return sArg && log.Mapped(WindowArg(sArg));
    if (sCondition == "hidden")
        return sArg && !log.Mapped(WindowArg(sArg));
    std::fprintf(stderr, "vpq_judge: no condition %s\n", sCondition.c_str());
    std::exit(2);
}

int Wait(double nSeconds, const std::string& sLog, const std::string& sCondition,
         const char* sArg) {
    judge::GameLog log(judge::DesktopFromEnvironment());
    judge::LogFollower follower(sLog, log);
    const auto deadline =
        judge::tClock::now() + std::chrono::duration_cast<judge::tClock::duration>(
                                   std::chrono::duration<double>(nSeconds));
    const bool bHeld = judge::WaitUntil(deadline, [&] {
        follower.ReadOn();
        return Holds(log, sCondition, sArg);
    });
    if (bHeld && sCondition == "exit")
        std::printf("%d\n", *log.ExitStatus());
    if (!bHeld) {
        std::printf("no %s%s%s within %g s: ", sCondition.c_str(), sArg ? " " : "",
                    sArg ? sArg : "", nSeconds);
        PrintTurns(log);
    }
    return bHeld ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string sCommand = argv[1];
    const judge::tDesktop desktop = judge::DesktopFromEnvironment();
    if (sCommand == "sizes") {
        std::fputs(judge::ShellAssignments(judge::GameSizes(desktop)).c_str(), stdout);
        return 0;
    }
    if ((sCommand == "heads" || sCommand == "head") && argc == 3) {
        if (sCommand == "heads") {
            std::printf("%zu\n", HeadsOnScreen(WindowArg(argv[2]), desktop.nScale).size());
            return 0;
        }
        const std::string sHead = HeadLine(WindowArg(argv[2]), desktop.nScale);
        if (sHead.empty())
            return 1;
        std::printf("%s\n", sHead.c_str());
        return 0;
    }
    if (sCommand == "serve" && argc == 2)
        return Serve(desktop);
    if (sCommand == "wait" && (argc == 5 || argc == 6))
        return Wait(std::atof(argv[2]), argv[3], argv[4], argc == 6 ? argv[5] : nullptr);
    if (argc < 3)
        return Usage();
    const judge::GameLog log = judge::ReadLog(argv[2], desktop);
    if (sCommand == "roles" && argc == 3) {
        PrintRoles(log);
        return 0;
    }
    if (sCommand == "turns" && argc == 3) {
        PrintTurns(log);
        return 0;
    }
    if (sCommand == "burst" && (argc == 3 || argc == 4))
        return PrintBurst(log, argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0);
    if (sCommand == "covered" && argc == 4) {
        const auto over = log.ForeignOver(WindowArg(argv[3]));
        for (uint32_t id : over) {
            const judge::tWindow* w = log.Window(id);
            std::printf("%s %dx%d+%d+%d \"%s\"\n", Hex(id).c_str(), w->rect.width, w->rect.height,
                        w->rect.x, w->rect.y, w->sName.c_str());
        }
        return over.empty() ? 0 : 1;
    }
    return Usage();
}
