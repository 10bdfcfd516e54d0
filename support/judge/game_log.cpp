#include "judge/game_log.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace judge {

namespace {

// The game's windows carry the names its forms give them.
constexpr std::string_view kGameName = "VPQ";
constexpr std::string_view kCentreName = "CENTER";
constexpr std::string_view kLeftName = "LEFT";
constexpr std::string_view kRightName = "RIGHT";
constexpr std::string_view kBurstName = "Form2";
constexpr std::string_view kVersionName = "バージョン情報";

// A speaker whose middle lies this many of the game's pixels from a screen edge
// or nearer may burst off the screen, unseen (the balloon tells its place to a
// pixel).
constexpr int32_t kEdgePixels = 2;

bool Overlap(const tRect& a, const tRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::optional<uint32_t> WindowId(std::string_view s) {
    if (s.starts_with("0x"))
        s.remove_prefix(2);
    uint32_t n = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n, 16);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return n;
}

}  // namespace

const char* RoleName(eRole role) {
    switch (role) {
        case eRole::kForeign:
            return "foreign";
        case eRole::kStrip:
            return "strip";
        case eRole::kBox:
            return "box";
        case eRole::kBalloonCentre:
            return "centre";
        case eRole::kBalloonLeft:
            return "left";
        case eRole::kBalloonRight:
            return "right";
        case eRole::kBurst:
            return "burst";
        case eRole::kMessage:
            return "message";
        case eRole::kVersionBox:
            return "version";
        case eRole::kMenu:
            return "menu";
        case eRole::kOtherOfTheGame:
            return "other";
    }
    return "?";
}

std::optional<std::pair<int32_t, int32_t>> tBurst::Start() const {
    if (!outline)
        return std::nullopt;
    return std::pair{outline->x + outline->width / 2, outline->y + outline->height / 2};
}

GameLog::GameLog(const tDesktop& desktop) : sizes_(GameSizes(desktop)), desktop_(desktop) {}

// A role comes from the game's own name for the window first: another program's
// window of the same size (a panel's tooltip over the box) plays none. Among the
// windows named as the game, their shapes' proportions tell them apart, so that
// one of a wrong size is still found and its size then checked.
eRole GameLog::RoleOf(const tWindow& w) const {
    if (w.sName == kCentreName)
        return eRole::kBalloonCentre;
    if (w.sName == kLeftName)
        return eRole::kBalloonLeft;
    if (w.sName == kRightName)
        return eRole::kBalloonRight;
    if (w.sName == kBurstName)
        return eRole::kBurst;
    if (w.sName == kVersionName)
        return eRole::kVersionBox;
    const int32_t nW = w.rect.width, nH = w.rect.height;
    const bool bMenuSized = w.bOverride && nW > 20 && nH > 20 && nW < desktop_.stage.width / 2;
    if (w.sName.empty() && desktop_.bNamelessMenus && bMenuSized)
        return eRole::kMenu;
    if (w.sName != kGameName)
        return eRole::kForeign;
    if (nW > 10 * nH)
        return eRole::kStrip;
    if (nW > 2 * nH && nW < 3 * nH)
        return eRole::kBox;
    if (nW > 4 * nH && nW < 8 * nH)
        return eRole::kMessage;
    if (bMenuSized)
        return eRole::kMenu;
    return eRole::kOtherOfTheGame;
}

bool GameLog::Add(std::string_view line) {
    std::istringstream in{std::string(line)};
    double nTime = 0;
    std::string sKind;
    if (!(in >> nTime >> sKind))
        return false;
    nLastTime_ = nTime;
    if (sKind == "started") {
        int nPid = 0;
        if (in >> nPid)
            gamePid_ = nPid;
        return true;
    }
    if (sKind == "exit") {
        int nStatus = 0;
        if (in >> nStatus)
            exitStatus_ = nStatus;
        return true;
    }
    std::string sWindow;
    if (!(in >> sWindow))
        return false;
    const std::optional<uint32_t> id = WindowId(sWindow);
    if (!id)
        return false;
    tWindow& w = windows_[*id];
    w.id = *id;
    if (sKind == "map" || sKind == "configure") {
        tRect r;
        if (!(in >> r.x >> r.y >> r.width >> r.height))
            return false;
        w.rect = r;
        if (sKind == "map") {
            int nOverride = 0;
            in >> nOverride;
            w.bOverride = nOverride == 1;
            std::string sName;
            std::getline(in >> std::ws, sName);
            w.sName = sName;
            Shown(w, nTime);
        } else if (w.role == eRole::kOtherOfTheGame) {
            w.role = RoleOf(w);
        }
        return true;
    }
    if (sKind == "unmap" || sKind == "destroy") {
        if (w.bMapped)
            Hidden(w);
        w.firstShape.reset();  // a window kept for the next burst: its outline is its own
        return true;
    }
    if (sKind == "shape") {
        int nServerMs = 0, nShaped = 0;
        tRect r;
        if (!(in >> nServerMs >> r.x >> r.y >> r.width >> r.height >> nShaped))
            return false;
        // Under a compositor the strip hides by staying mapped with an outline
        // that shows none of its pixels (nothing, or only beyond its top-left
        // corner), so that the compositor shows the horde again with the next frame.
        const bool bBlank = r.x + r.width <= 0 || r.y + r.height <= 0;
        if (bBlank && w.bMapped && w.role == eRole::kStrip)
            StripHidden();
        // Outlines only: a window given back loses its old one first. An empty
        // one shows nothing yet (Wine cuts a new window to nothing before the
        // game's first particles reach it).
        const bool bEmpty = r.width <= 0 || r.height <= 0;
        if (nShaped == 1 && !bEmpty && !w.firstShape) {
            w.firstShape = r;
            if (w.role == eRole::kBurst && w.bMapped && !bursts_.empty() &&
                bursts_.back().window == w.id && !bursts_.back().outline)
                bursts_.back().outline = tRect{w.rect.x + r.x, w.rect.y + r.y, r.width, r.height};
        }
        return true;
    }
    return false;
}

void GameLog::Shown(tWindow& w, double nTime) {
    w.bMapped = true;
    w.nMappedAt = nTime;
    // Every showing anew: the game gives a kept window back under another name
    // (the burst's window becomes the win message).
    w.role = RoleOf(w);
    std::erase(shownOrder_, w.id);
    shownOrder_.push_back(w.id);
    // The box is the first of its kind; a later one is a message box of the game.
    if (w.role != eRole::kBox || !latest_.contains(eRole::kBox))
        latest_[w.role] = w.id;
    switch (w.role) {
        case eRole::kBalloonCentre:
            SettleTurn();
            ++turns_.nBalloons;
            turns_.nBalloonSince = nTime;
            break;
        case eRole::kBurst: {
            tBurst burst{w.id, w.rect, std::nullopt, nPendingSpeaker_};
            if (w.firstShape)
                burst.outline = tRect{w.rect.x + w.firstShape->x, w.rect.y + w.firstShape->y,
                                      w.firstShape->width, w.firstShape->height};
            bursts_.push_back(burst);
            break;
        }
        case eRole::kMessage:
            ++turns_.nMessages;
            break;
        default:
            break;
    }
}

// A balloon that goes while the box stays ended its turn: by a right answer
// when the strip is hidden right after it (an answer hides the strip until the
// next frame), else by its timeout, which the next balloon or the end of play
// shows.
void GameLog::Hidden(tWindow& w) {
    w.bMapped = false;
    switch (w.role) {
        case eRole::kBalloonCentre:
            if (Mapped(WindowOf(eRole::kBox))) {
                bTurnPending_ = true;
                nPendingSpeaker_ = SpeakerMiddle().value_or(0);
                nPendingBalloon_ = turns_.nBalloons;
            }
            break;
        case eRole::kStrip:
            StripHidden();
            break;
        case eRole::kBox:
            if (w.id == WindowOf(eRole::kBox))
                SettleTurn();
            break;
        default:
            break;
    }
}

void GameLog::StripHidden() {
    if (!bTurnPending_)
        return;
    bTurnPending_ = false;
    ++turns_.nAnswered;
    turnEnds_[nPendingBalloon_] = eTurnEnd::kAnswered;
    const int32_t nOnStage = nPendingSpeaker_ - desktop_.stage.x;
    const int32_t nEdge = kEdgePixels * sizes_.nScale;
    if (nOnStage >= nEdge && nOnStage <= desktop_.stage.width - nEdge - 1)
        ++turns_.nBurstsOwed;
}

void GameLog::SettleTurn() {
    if (bTurnPending_) {
        ++turns_.nTimeouts;
        turnEnds_[nPendingBalloon_] = eTurnEnd::kTimedOut;
    }
    bTurnPending_ = false;
}

std::optional<eTurnEnd> GameLog::TurnEnd(int nBalloon) const {
    auto it = turnEnds_.find(nBalloon);
    if (it == turnEnds_.end())
        return std::nullopt;
    return it->second;
}

uint32_t GameLog::WindowOf(eRole role) const {
    auto it = latest_.find(role);
    return it == latest_.end() ? 0 : it->second;
}

const tWindow* GameLog::Window(uint32_t id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

bool GameLog::Mapped(uint32_t id) const {
    const tWindow* w = Window(id);
    return w && w->bMapped;
}

bool GameLog::BalloonShown() const {
    return Mapped(WindowOf(eRole::kBalloonCentre)) && Mapped(WindowOf(eRole::kBalloonLeft)) &&
           Mapped(WindowOf(eRole::kBalloonRight));
}

std::vector<uint32_t> GameLog::ForeignOver(uint32_t id) const {
    std::vector<uint32_t> over;
    const tWindow* target = Window(id);
    if (!target || !target->bMapped)
        return over;
    auto it = std::find(shownOrder_.begin(), shownOrder_.end(), id);
    for (++it; it != shownOrder_.end(); ++it) {
        const tWindow& w = windows_.at(*it);
        // A pop-up is small; a window as large as most of the screen is a
        // compositor's overlay or a window manager's frame (icewm's), and one
        // around the whole window is the frame that holds it (fluxbox's): they
        // show what lies in them.
        const bool bPopUp =
            w.rect.width < desktop_.stage.width / 2 && w.rect.height < desktop_.stage.height / 2;
        const tRect& t = target->rect;
        const bool bAround = w.rect.x <= t.x && w.rect.y <= t.y &&
                             w.rect.x + w.rect.width >= t.x + t.width &&
                             w.rect.y + w.rect.height >= t.y + t.height;
        if (w.bMapped && w.bOverride && w.role == eRole::kForeign && bPopUp && !bAround &&
            Overlap(w.rect, t))
            over.push_back(w.id);
    }
    return over;
}

bool GameLog::ForeignAt(int32_t x, int32_t y) const {
    const int64_t nHalfScreen = int64_t{desktop_.stage.width} * desktop_.stage.height / 2;
    for (const auto& [id, w] : windows_)
        if (w.bMapped && w.role == eRole::kForeign &&
            int64_t{w.rect.width} * w.rect.height < nHalfScreen && x >= w.rect.x &&
            x < w.rect.x + w.rect.width && y >= w.rect.y && y < w.rect.y + w.rect.height)
            return true;
    return false;
}

std::optional<int32_t> GameLog::SpeakerMiddle() const {
    const tWindow* left = Window(WindowOf(eRole::kBalloonLeft));
    const tWindow* right = Window(WindowOf(eRole::kBalloonRight));
    if (!left || !right)
        return std::nullopt;
    // The tail piece touches the figure, whose middle lies half a figure beyond it.
    const int32_t nToMiddle = sizes_.nFigureWidth / 2;
    if (left->rect.width == sizes_.nTailPieceWidth)
        return left->rect.x - nToMiddle;
    return right->rect.x + right->rect.width + nToMiddle;
}

GameLog ReadLog(const std::string& sPath, const tDesktop& desktop) {
    GameLog log(desktop);
    std::ifstream in(sPath);
    for (std::string line; std::getline(in, line);) log.Add(line);
    return log;
}

}  // namespace judge
