// The Win32 API, without the macros that would meet the contract's own names.
//
// The contract keeps the system's names (RGB, MessageBox, RGN_OR, SM_CYCAPTION…)
// inside namespace platform; windows.h defines several of them as macros. They
// are undefined here, so every file of this backend includes this header first,
// and calls the system as ::Name.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#undef RGB
#undef MessageBox
#undef RGN_OR
#undef NULLREGION
#undef SIMPLEREGION
#undef COMPLEXREGION
#undef SM_CYCAPTION
#undef SM_CYFULLSCREEN
#undef RDH_RECTANGLES
#undef ERROR_REGION

#include <string>

namespace platform::win32 {

std::wstring Wide(const std::string& sText);    // UTF-8 to UTF-16
std::string Narrow(const std::wstring& sText);  // UTF-16 to UTF-8

}  // namespace platform::win32
