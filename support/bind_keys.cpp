// vpq_bind_keys TEXT: gives every character of TEXT (UTF-8) a keycode of its own
// on the current display and prints the keysym names, ready for `xdotool key`:
//
//   xdotool key $(vpq_bind_keys 注意)
//
// xdotool's own `type` maps one spare keycode back and forth for such characters;
// a program that reads its keys only once a frame then finds the keycode mapped
// to something else. Bound here, a keycode keeps its character.
// Exit status: 0, 1 when no keycode is free, 2 on bad usage or no display.
#include <cstdio>
#include <string>

#include "x_probe.h"

namespace {

// The code points of a UTF-8 text; nothing for a malformed one.
std::u32string CodePoints(const std::string& sText) {
    std::u32string points;
    for (size_t i = 0; i < sText.size();) {
        const auto lead = static_cast<unsigned char>(sText[i]);
        const int nLength = lead < 0x80       ? 1
                            : lead >> 5 == 6  ? 2
                            : lead >> 4 == 14 ? 3
                            : lead >> 3 == 30 ? 4
                                              : 0;
        if (nLength == 0 || i + nLength > sText.size())
            return {};
        char32_t c = nLength == 1 ? lead : lead & (0x7F >> nLength);
        for (int k = 1; k < nLength; ++k)
            c = (c << 6) | (static_cast<unsigned char>(sText[i + k]) & 0x3F);
        points.push_back(c);
        i += nLength;
    }
    return points;
}

}  // namespace

int main(int argc, char** argv) {
    const std::u32string points = argc == 2 ? CodePoints(argv[1]) : std::u32string();
    if (points.empty()) {
        std::fprintf(stderr, "usage: %s TEXT (UTF-8, not empty)\n", argv[0]);
        return 2;
    }
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    std::string sNames;
    for (char32_t c : points) {
        if (probe.BindKeysym(xprobe::XProbe::KeysymOf(c)) == 0) {
            std::fprintf(stderr, "%s: no spare keycode left\n", argv[0]);
            return 1;
        }
        // Appended piece by piece: GCC 12 takes `" " + std::string` for an
        // overlapping copy at -O2 (a false -Wrestrict).
        if (!sNames.empty())
            sNames += ' ';
        sNames += xprobe::XProbe::KeysymName(c);
    }
    std::printf("%s\n", sNames.c_str());
    return 0;
}
