// Writes the program's icon, drawn from the same text art as the window icon, as a
// Windows .ico file for the executable's resources: vpq_write_ico OUT.ico. It holds
// the sizes the shell asks for most, each drawn pixel by pixel from the art.
//
// Built and run on the build machine, so it needs nothing but the C++ library.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "icon_picture.h"
#include "shaping/art_legend.h"

namespace {

// The shell scales a missing size from the nearest; below the art's size it
// shrinks the 32-pixel picture itself.
constexpr int kSizes[] = {32, 48, 64, 256};

void Put16(std::vector<uint8_t>& out, uint32_t n) {
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(static_cast<uint8_t>(n >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t n) {
    Put16(out, n & 0xFFFF);
    Put16(out, n >> 16);
}

// One image: a bitmap header with twice the height (colour and mask), then 32-bit
// BGRA rows and the transparency mask, both bottom-up.
std::vector<uint8_t> Image(int nSize) {
    const auto n = static_cast<uint32_t>(nSize);
    const uint32_t nMaskRow = (n + 31) / 32 * 4;  // 1 bit a pixel, rows of whole DWORDs
    std::vector<uint8_t> image;
    Put32(image, 40);
    Put32(image, n);
    Put32(image, n * 2);
    Put16(image, 1);
    Put16(image, 32);
    for (int i = 0; i < 6; ++i) Put32(image, 0);
    for (int y = nSize; y-- > 0;) {
        for (int x = 0; x < nSize; ++x) {
            const char cPixel = icon::ArtPixelAt(nSize, x, y);
            const platform::Color c = ArtColor(cPixel);
            const bool bInside = IsInsidePixel(cPixel);  // white is transparent on the icon
            image.push_back(static_cast<uint8_t>(bInside ? platform::BlueOf(c) : 0));
            image.push_back(static_cast<uint8_t>(bInside ? platform::GreenOf(c) : 0));
            image.push_back(static_cast<uint8_t>(bInside ? platform::RedOf(c) : 0));
            image.push_back(bInside ? 0xFF : 0);
        }
    }
    for (int y = nSize; y-- > 0;) {
        std::vector<uint8_t> mask(nMaskRow, 0);
        for (int x = 0; x < nSize; ++x)
            if (!IsInsidePixel(icon::ArtPixelAt(nSize, x, y)))
                mask[static_cast<std::size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        image.insert(image.end(), mask.begin(), mask.end());
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    constexpr auto nImages = static_cast<uint32_t>(std::size(kSizes));
    std::vector<uint8_t> file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // an icon
    Put16(file, nImages);
    std::vector<uint8_t> images;
    uint32_t nOffset = 6 + 16 * nImages;  // the images follow the directory
    for (const int nSize : kSizes) {
        const std::vector<uint8_t> image = Image(nSize);
        file.push_back(static_cast<uint8_t>(nSize % 256));  // 0 stands for 256
        file.push_back(static_cast<uint8_t>(nSize % 256));
        file.push_back(0);  // no palette
        file.push_back(0);
        Put16(file, 1);   // planes
        Put16(file, 32);  // bits a pixel
        Put32(file, static_cast<uint32_t>(image.size()));
        Put32(file, nOffset);
        nOffset += static_cast<uint32_t>(image.size());
        images.insert(images.end(), image.begin(), image.end());
    }
    file.insert(file.end(), images.begin(), images.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
