// The picture a text picture paints: every pixel in its legend's colour. The one
// picture builder of the game's and the balloon's pictures alike.
#pragma once

#include <memory>

#include "platform/picture.h"
#include "shaping/art_legend.h"
#include "shaping/rgn_derive.h"

// Mirrored: column x is painted from column width - 1 - x. A character outside the
// legend throws std::invalid_argument.
std::shared_ptr<platform::Picture> PictureOfArt(tArtPicture art, tArtLegend legend = kArtLegend,
                                                bool bMirrored = false);
