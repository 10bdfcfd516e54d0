// The hidden picture holder: the picture of every shape, drawn from the same
// text art as the shapes, so picture i's non-white pixels are exactly shape i.
// Never shown; loaded at its first use, unloaded at the end of the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/form.h"
#include "platform/picture.h"
#include "shaping/shape_store.h"

struct tPictureHolder : platform::Form {
    tPictureHolder();

    // The picture of shape nIndex.
    std::shared_ptr<const platform::Picture> pPicture(int32_t nIndex) const;

  private:
    std::array<std::shared_ptr<const platform::Picture>, kShapeCount> pictures_;
};

// Loads the holder at first use (hidden) and returns it.
tPictureHolder& PictureHolder();
bool IsPictureHolderLoaded();
void UnloadPictureHolder();

// The program's icon (white is transparent): the windows' icon and the version box's.
std::shared_ptr<const platform::Picture> IconPicture();
