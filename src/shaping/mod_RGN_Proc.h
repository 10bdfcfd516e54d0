// The shape store and the operations that put its shapes on windows.
//
// RgnData holds one region block a shape: record i is shape i (0-11 walk frames
// facing right, 12-23 facing left, 24 answer box, 25 defeat message, 26 win
// message); record 27 is never written and stays all zero. LoadShapes
// (mod_RGN_Data) fills it at start-up; from then on it is read-only, and a block is
// handed to the region engine as it stands, with no conversion or copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/form.h"
#include "platform/region.h"
#include "shaping/rgn_block.h"

inline constexpr std::size_t kRgnDataCapacity = 602;  // rectangles a record holds
inline constexpr std::size_t kRgnDataRecords = 28;

using tRgnRecord = tRgnBlock<kRgnDataCapacity>;

// Zero-filled from program start: records exist for 0 to 27.
inline std::array<tRgnRecord, kRgnDataRecords> RgnData{};

static_assert(sizeof(tRgnRecord) == 9664);
static_assert(sizeof(RgnData) == 270592);

// Gives the window the size of the shape's picture, in twips (Height, then Width).
// An index without a picture size leaves the window as it is.
void SizeToShape(int32_t nIndex, platform::Form& form);

// The region of a stored shape, owned by the caller. If the record cannot be read
// as region data, tells the user and ends the program.
platform::Region MakeShapeRgn(int32_t nIndex);

// Cuts the window to a stored shape; the window owns the region from then on. If
// the region cannot be built or set, tells the user and ends the program.
void ShapeWindow(int32_t nIndex, platform::Form& form);

// Gives the window the picture of shape nIndex (0 to 26) as its background.
void SetShapePicture(int32_t nIndex, platform::Form& form);
