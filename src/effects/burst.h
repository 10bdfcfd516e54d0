// A burst of particles on the desktop: small squares fly out from one point in a
// ring of directions, sag under a weak pull downwards, fade out and vanish. They
// are drawn as the outline of one window, whose back colour is their colour.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/burst_window.h"

// One particle. Places are twips from the screen's top-left corner.
struct tSpark {
    double StartX = 0;
    double StartY = 0;
    double PosX = 0;  // first computed by the first frame
    double PosY = 0;
    double Time = 0;   // 0.15 more after every frame
    double Speed = 0;  // twips per unit of Time
    bool InUse = false;
    int32_t Angle = 0;  // whole degrees: 0 down, 90 right, 180 up, 270 left
    int32_t Color = 0;  // the start colour, 0x00BBGGRR
    int32_t Red = 0;    // the current colour, each 0 to 255
    int32_t Green = 0;
    int32_t Blue = 0;
    int32_t FadeStep = 0;  // taken off each of Red, Green, Blue every frame: 4 to 11
    int32_t Size = 0;      // squares of Size + 1 pixels; below 0, of 1 to |Size| at random
};

class tBurst {
  public:
    tBurst() = default;
    ~tBurst();
    tBurst(const tBurst&) = delete;
    tBurst& operator=(const tBurst&) = delete;

    // Starts a burst at (x, y) with particles in directions SAngle to EAngle
    // (degrees) in nCount slots. nCount must be at least 1 and EAngle not below
    // SAngle. Loads the window hidden; the first frame that draws shows it.
    void RGNBarnInit(double x, double y, int32_t nCount, int32_t nColor, int32_t nSize,
                     int32_t SAngle, int32_t EAngle);
    // One frame; bAlpha: the window takes the faded colour rather than the start
    // colour. False once no particle is left to draw (the window is closed then).
    // Never fails: a step that fails is skipped. Yields to the window system once.
    bool RGNBarnMove(bool bAlpha);
    // RGNBarnMove without its yield, for a caller that yields once for its whole
    // frame after this burst's outline is set (the frame loop).
    bool RGNBarnFrame(bool bAlpha);
    // Closes the window. Harmless at any time, also twice or before any burst.
    void RGNBarnEnd();

    // What the burst is made of, for those who watch it.
    int32_t SparkCount() const { return nSparkCount; }
    const tSpark& Spark(int32_t nSlot) const { return Sparks.at(static_cast<size_t>(nSlot)); }
    const tBurstWindow* Canvas() const { return oCanvas.get(); }

  private:
    void InitSpark(int32_t nSlot, double x, double y, double nAngle, int32_t nColor, int32_t nSize);

    int32_t nSparkCount = 0;
    std::vector<tSpark> Sparks;  // slots 1 to nSparkCount; slot 0 unused
    std::unique_ptr<tBurstWindow> oCanvas;
};

// The game's one explosion, kept until the program ends.
inline tBurst oBurst;
