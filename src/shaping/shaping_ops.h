// The operations that put the store's shapes (shape_store.h) on windows. A block
// is handed to the region engine as it stands, with no conversion or copy.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/region.h"
#include "shaping/shape_store.h"

// Gives the window the size of the shape's picture, in twips (Height, then Width).
// An index without a picture size leaves the window as it is.
void SizeToShape(int32_t nIndex, platform::Form& form);

// The region of a stored shape, owned by the caller. If the record cannot be read
// as region data, tells the user and ends the program.
platform::Region MakeShapeRgn(int32_t nIndex);

// Cuts the window to a stored shape; the window owns the region from then on. If
// the region cannot be built or set, tells the user and ends the program.
void ShapeWindow(int32_t nIndex, platform::Form& form);

// A failed shaping leaves the program with nothing sensible to show: the message
// in a message box, then the program ends at once, without its end-of-game steps.
[[noreturn]] void FailShaping(const std::string& sMessage);

// Gives the window the picture of shape nIndex as its background.
void SetShapePicture(int32_t nIndex, platform::Form& form);
