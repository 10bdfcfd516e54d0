// Writes the program's icon, drawn from the same text art as the window icon, as a
// Windows .ico file for the executable's resources: vpq_write_ico OUT.ico
//
// Built and run on the build machine, so it needs nothing but the C++ library.
#include <cstdint>
#include <fstream>
#include <vector>

#include "shaping/art/icon_art.h"
#include "shaping/rgn_derive.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t n) {
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(static_cast<uint8_t>(n >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t n) {
    Put16(out, n & 0xFFFF);
    Put16(out, n >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const auto& rows = art::kIcon;
    const auto nSize = static_cast<uint32_t>(rows.size());
    const uint32_t nMaskRow = (nSize + 31) / 32 * 4;  // 1 bit a pixel, rows of whole DWORDs

    // The image: a bitmap header with twice the height (colour and mask), then
    // 32-bit BGRA rows and the transparency mask, both bottom-up.
    std::vector<uint8_t> image;
    Put32(image, 40);
    Put32(image, nSize);
    Put32(image, nSize * 2);
    Put16(image, 1);
    Put16(image, 32);
    for (int i = 0; i < 6; ++i) Put32(image, 0);
    for (uint32_t y = nSize; y-- > 0;) {
        for (uint32_t x = 0; x < nSize; ++x) {
            const char cPixel = rows[y][x];
            const platform::Color c = ArtColor(cPixel);
            const bool bInside = IsInsidePixel(cPixel);  // white is transparent on the icon
            image.push_back(static_cast<uint8_t>(bInside ? platform::BlueOf(c) : 0));
            image.push_back(static_cast<uint8_t>(bInside ? platform::GreenOf(c) : 0));
            image.push_back(static_cast<uint8_t>(bInside ? platform::RedOf(c) : 0));
            image.push_back(bInside ? 0xFF : 0);
        }
    }
    for (uint32_t y = nSize; y-- > 0;) {
        std::vector<uint8_t> mask(nMaskRow, 0);
        for (uint32_t x = 0; x < nSize; ++x)
            if (!IsInsidePixel(rows[y][x]))
                mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        image.insert(image.end(), mask.begin(), mask.end());
    }

    std::vector<uint8_t> file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // an icon
    Put16(file, 1);  // one image
    file.push_back(static_cast<uint8_t>(nSize));
    file.push_back(static_cast<uint8_t>(nSize));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);   // planes
    Put16(file, 32);  // bits a pixel
    Put32(file, static_cast<uint32_t>(image.size()));
    Put32(file, 6 + 16);  // the image follows the one directory entry
    file.insert(file.end(), image.begin(), image.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
