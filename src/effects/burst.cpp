#include "effects/burst.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/region.h"
#include "platform/taskbar.h"
#include "platform/tolerant.h"

using platform::Tolerant;  // a window step that fails is skipped; the burst goes on

namespace {

// Degrees to radians with pi taken as 3.14: the burst has always flown this way.
constexpr double kDegreesPerRadian = 57.32484076433;
constexpr double kTimeStep = 0.15;
// Half the pull of 10 twips per unit of Time squared (s = g t^2 / 2), downwards.
constexpr double kHalfPull = 5;
constexpr double kMaxJitter = 30;  // degrees either way

// The screen's edges are compared in single precision; a place beyond that range
// cannot be compared at all and counts as off the screen.
bool OffScreen(double nX, double nY) {
    if (!(std::fabs(nX) <= FLT_MAX && std::fabs(nY) <= FLT_MAX)) {
        return true;
    }
    return static_cast<float>(nX) > static_cast<float>(platform::ScreenWidth()) ||
           static_cast<float>(nY) > static_cast<float>(platform::ScreenHeight()) || nX < 0 ||
           nY < 0;
}

// round(nTwips) \ nTwipsPerPixel; none where that leaves 32 bits or cannot divide.
std::optional<int32_t> ToPixel(double nTwips, int32_t nTwipsPerPixel) {
    const double nRounded = std::nearbyint(nTwips);
    if (nTwipsPerPixel == 0 || !(std::fabs(nRounded) <= INT32_MAX)) {
        return std::nullopt;
    }
    return platform::IntDiv(static_cast<int32_t>(nRounded), nTwipsPerPixel);
}

// A square of s + 1 pixels with its top-left on the particle's pixel. A negative
// Size sparkles: s is drawn anew every frame, 0 to |Size| - 1.
std::optional<platform::RECT> SquareOf(const tSpark& spark) {
    double s = spark.Size;
    if (s < 0) {
        s = std::floor(platform::Rnd() * std::fabs(s));
    }
    const double nTwipsPerPixelX = platform::TwipsPerPixelX();
    const double nTwipsPerPixelY = platform::TwipsPerPixelY();
    const int32_t p = platform::RoundHalfEven(nTwipsPerPixelX);
    const int32_t q = platform::RoundHalfEven(nTwipsPerPixelY);
    const auto left = ToPixel(spark.PosX, p);
    const auto top = ToPixel(spark.PosY, q);
    const auto right = ToPixel(spark.PosX + (s + 1) * nTwipsPerPixelX, p);
    const auto bottom = ToPixel(spark.PosY + (s + 1) * nTwipsPerPixelY, q);
    if (!left || !top || !right || !bottom) {
        return std::nullopt;
    }
    return platform::RECT{*left, *top, *right, *bottom};
}

void AddSquare(const tSpark& spark, std::optional<platform::Region>& frameUnion) {
    const std::optional<platform::RECT> square = SquareOf(spark);
    if (!square) {
        return;
    }
    platform::Region region = platform::CreateRectRgnIndirect(*square);
    if (!frameUnion) {
        frameUnion = std::move(region);
    } else {
        platform::CombineRgn(*frameUnion, region, *frameUnion, platform::RGN_OR);
    }
}  // a united square's own region is freed here

// oBurst outlives main: it is destroyed after the window system's own state, which
// came into being later. A handler registered once that state exists runs before
// it is torn down, so the game's burst window goes while it still can.
void CloseTheGameBurstAtExit() {
    static const bool bRegistered = [] {
        std::atexit([] { oBurst.RGNBarnEnd(); });
        return true;
    }();
    (void)bRegistered;
}

}  // namespace

tBurst::~tBurst() {
    RGNBarnEnd();
}

void tBurst::RGNBarnInit(double x, double y, int32_t nCount, int32_t nColor, int32_t nSize,
                         int32_t SAngle, int32_t EAngle) {
    if (nCount < 1) {
        throw std::invalid_argument("a burst needs at least one particle slot");
    }
    oCanvas = std::make_unique<tBurstWindow>();
    oCanvas->Move(0, 0, platform::ScreenWidth(), platform::TaskbarTopTwips());
    CloseTheGameBurstAtExit();

    nSparkCount = nCount;
    Sparks.assign(static_cast<size_t>(nCount) + 1, tSpark{});
    platform::Randomize();

    // Never more particles than slots: floor((EAngle - SAngle) / step) + 1 <= nCount.
    const int64_t nStep = (int64_t{EAngle} - SAngle) / nCount + 1;
    int32_t nSlot = 1;
    for (int64_t a = SAngle; a <= EAngle; a += nStep) {
        // Two draws, so that small jitters are the most frequent.
        const double r1 = platform::Rnd();
        const double r2 = platform::Rnd();
        InitSpark(nSlot, x, y, a + kMaxJitter * r1 - kMaxJitter * r2, nColor, nSize);
        ++nSlot;
    }
}

void tBurst::InitSpark(int32_t nSlot, double x, double y, double nAngle, int32_t nColor,
                       int32_t nSize) {
    tSpark& spark = Sparks.at(static_cast<size_t>(nSlot));
    if (spark.InUse) {
        return;
    }
    spark.InUse = true;
    spark.StartX = x;
    spark.StartY = y;
    spark.Speed = (platform::Rnd() * 14.0 + 5) * platform::TwipsPerPixelX();
    spark.Angle = platform::RoundHalfEven(nAngle);
    spark.Time = 0;
    spark.Size = nSize;
    spark.Red = platform::RedOf(nColor);
    spark.Green = platform::GreenOf(nColor);
    spark.Blue = platform::BlueOf(nColor);
    spark.Color = spark.Red + 256 * spark.Green + 65536 * spark.Blue;
    spark.FadeStep = platform::RandomBelow(platform::Rnd(), 8) + 4;
}

bool tBurst::RGNBarnMove(bool bAlpha) {
    const bool bResult = RGNBarnFrame(bAlpha);
    platform::DoEvents();
    return bResult;
}

bool tBurst::RGNBarnFrame(bool bAlpha) {
    bool bResult = true;
    std::optional<platform::Region> frameUnion;
    for (int32_t nSlot = 1; nSlot <= nSparkCount; ++nSlot) {
        tSpark& spark = Sparks[static_cast<size_t>(nSlot)];
        if (!spark.InUse) {
            continue;
        }
        const double theta = spark.Angle / kDegreesPerRadian;
        spark.PosY = spark.StartY + std::cos(theta) * spark.Speed * spark.Time +
                     kHalfPull * spark.Time * spark.Time;
        spark.PosX = spark.StartX + std::sin(theta) * spark.Speed * spark.Time;
        spark.Time = spark.Time + kTimeStep;
        if (OffScreen(spark.PosX, spark.PosY)) {
            spark.InUse = false;
        }

        // A particle that has just left the screen still fades and still colours
        // the window; it only draws no square.
        spark.Red = std::max(spark.Red - spark.FadeStep, 0);
        spark.Green = std::max(spark.Green - spark.FadeStep, 0);
        spark.Blue = std::max(spark.Blue - spark.FadeStep, 0);
        if (spark.Red == 0 && spark.Green == 0 && spark.Blue == 0) {
            spark.InUse = false;
            continue;
        }
        const platform::Color nBackColor =
            bAlpha ? platform::RGB(spark.Red, spark.Green, spark.Blue) : spark.Color;
        Tolerant([&] {
            if (oCanvas) {
                oCanvas->SetBackColor(nBackColor);
            }
        });
        if (spark.InUse) {
            Tolerant([&] { AddSquare(spark, frameUnion); });
        }
    }

    if (frameUnion) {
        // Shown only once it has an outline, so it never covers the screen whole.
        Tolerant([&] {
            if (oCanvas && platform::SetWindowRgn(*oCanvas, std::move(*frameUnion), true) != 0 &&
                !oCanvas->Visible()) {
                oCanvas->Show();
            }
        });
    } else {
        RGNBarnEnd();
        bResult = false;
    }
    return bResult;
}

void tBurst::RGNBarnEnd() {
    // Closing is all there is; with no window there is nothing to do.
    oCanvas.reset();
}
