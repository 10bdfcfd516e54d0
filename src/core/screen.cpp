#include "core/screen.h"

#include "platform/display.h"

tScreen ScreenNow() {
    return {platform::ScreenWidth(), platform::TwipsPerPixelX(), platform::TwipsPerPixelY()};
}
