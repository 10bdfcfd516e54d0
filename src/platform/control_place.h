// Where a control sits on its form: twips from the form's top-left corner, as the
// game gave them; each backend turns them into its own pixels.
#pragma once

namespace platform {

struct tControlPlace {
    double nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0;
};

}  // namespace platform
