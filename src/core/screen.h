// The screen as the rules see it: its width and its twips per pixel. The window
// code reads them from the display and hands them to every rule that needs them,
// so a rule runs on any screen a caller (or a test) gives it.
#pragma once

struct tScreen {
    double nWidth;  // twips
    double nTwipsPerPixelX;
    double nTwipsPerPixelY;
};

// The primary display as it is at this moment.
tScreen ScreenNow();
