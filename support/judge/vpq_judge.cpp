// vpq_judge: what an end-to-end game concludes from the X server, judged from
// the game's own art and sizes at the desktop's scale (VPQ_DESKTOP_SCALE,
// VPQ_DESKTOP_STAGE, VPQ_DESKTOP_TASKBAR_TOP, as the desktop runner tells them).
// LOG is the event log of vpq_shape_watch, which may still be growing.
//
//   vpq_judge sizes                 the game's sizes as shell assignments
//   vpq_judge roles LOG             the windows by role as shell assignments
//                                   (strip=0x... box= centre= left= right= burst=
//                                   message= version= menu=; empty if never shown)
//   vpq_judge turns LOG             "balloons N answered N timeouts N owed N bursts N
//                                   messages N age MS" (age: of the latest balloon)
//   vpq_judge burst LOG [N]         burst N (1 the first; the latest without N):
//                                   "WIN X Y W H START_X START_Y SPEAKER_X"
//   vpq_judge covered LOG WIN       other programs' windows over WIN; status 1 if any
//   vpq_judge heads STRIP           how many zombies stand in the strip
//   vpq_judge head STRIP            "X Y": a whole head's middle in root pixels,
//                                   one of them at random; status 1 if none
//   vpq_judge wait SECONDS LOG CONDITION [ARG]
//       until CONDITION holds: balloon (its three pieces shown), answered N,
//       timeouts N, burst N (N bursts with their first outline), message, exit
//       (prints the status), shown WIN, hidden WIN. Status 1 at the deadline,
//       saying what it saw.
//
// Exit status: 0 yes, 1 no, 2 bad usage or no display.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "judge/deadline.h"
#include "judge/game_log.h"
#include "judge/heads.h"
#include "judge/log_follower.h"
#include "x_probe.h"

namespace {

using judge::eRole;

int Usage() {
    std::fprintf(stderr,
                 "usage: vpq_judge sizes | roles LOG | turns LOG | burst LOG [N] | covered LOG "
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

void PrintRoles(const judge::GameLog& log) {
    const std::pair<const char*, eRole> roles[] = {{"strip", eRole::kStrip},
                                                   {"box", eRole::kBox},
                                                   {"centre", eRole::kBalloonCentre},
                                                   {"left", eRole::kBalloonLeft},
                                                   {"right", eRole::kBalloonRight},
                                                   {"burst", eRole::kBurst},
                                                   {"message", eRole::kMessage},
                                                   {"version", eRole::kVersionBox},
                                                   {"menu", eRole::kMenu}};
    for (auto [name, role] : roles) {
        const uint32_t id = log.WindowOf(role);
        std::printf("%s=%s\n", name, id ? Hex(id).c_str() : "");
    }
}

void PrintTurns(const judge::GameLog& log) {
    const judge::tTurns& t = log.Turns();
    std::printf("balloons %d answered %d timeouts %d owed %d bursts %zu messages %d age %d\n",
                t.nBalloons, t.nAnswered, t.nTimeouts, t.nBurstsOwed, log.Bursts().size(),
                t.nMessages, static_cast<int>((log.LastTime() - t.nBalloonSince) * 1000));
}

int PrintBurst(const judge::GameLog& log, std::size_t nIndex) {
    const auto& bursts = log.Bursts();
    if (bursts.empty() || nIndex > bursts.size())
        return 1;
    const judge::tBurst& b = bursts[nIndex == 0 ? bursts.size() - 1 : nIndex - 1];
    const auto start = b.Start();
    if (!start)
        return 1;
    std::printf("%s %d %d %d %d %d %d %d\n", Hex(b.window).c_str(), b.rect.x, b.rect.y,
                b.rect.width, b.rect.height, start->first, start->second, b.nSpeakerMiddle);
    return 0;
}

std::vector<judge::tHead> HeadsOnScreen(uint32_t strip, int32_t nScale) {
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "vpq_judge: no display\n");
        std::exit(2);
    }
    const auto shape = probe.BoundingShape(strip);
    const auto geometry = probe.RootGeometry(strip);
    if (!shape || !geometry) {
        std::fprintf(stderr, "vpq_judge: no window %s\n", Hex(strip).c_str());
        std::exit(1);
    }
    std::vector<judge::tRect> rects;
    for (const xprobe::Rect& r : shape->rects) rects.push_back({r.x, r.y, r.width, r.height});
    std::vector<judge::tHead> heads = judge::FindHeads(rects, geometry->width, nScale);
    for (judge::tHead& h : heads) h.x += geometry->x, h.y += geometry->y;
    return heads;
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
        const auto heads = HeadsOnScreen(WindowArg(argv[2]), desktop.nScale);
        if (sCommand == "heads") {
            std::printf("%zu\n", heads.size());
            return 0;
        }
        std::vector<judge::tHead> whole;
        for (const judge::tHead& h : heads)
            if (h.bWhole)
                whole.push_back(h);
        if (whole.empty())
            return 1;
        std::random_device seed;
        const judge::tHead& h =
            whole[std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(seed)];
        std::printf("%d %d\n", h.x, h.y);
        return 0;
    }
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
