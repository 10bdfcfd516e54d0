// The icons the packages carry show the icon art and nothing else: every size is
// the art enlarged by a whole factor, centred in a transparent border, so it has
// only the art's colours. A resampled icon (smoothed, or enlarged by a factor
// that is not whole) shows colours or pixels the art does not have.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shaping/art/icon_art.h"
#include "shaping/art_legend.h"

namespace {

// Signed, so that coordinates left of or above the art can go negative in the arithmetic below.
constexpr int kArt = static_cast<int>(art::kIconSize);

// One pixel as straight (not premultiplied) ARGB; every transparent pixel is 0.
using tPixel = uint32_t;

// Packs the channels in the order of QRgb, alpha on top: pure red becomes 0xFFFF0000. Art and
// pictures can then be compared as plain numbers.
tPixel Opaque(platform::Color c) {
    return 0xFF000000u | static_cast<uint32_t>(platform::RedOf(c)) << 16 |
           static_cast<uint32_t>(platform::GreenOf(c)) << 8 | platform::BlueOf(c);
}

// The art is indexed row first. A character outside the drawing gives 0 without being looked up as
// a colour.
tPixel ArtPixel(int x, int y) {
    const char c = art::kIcon[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return IsInsidePixel(c) ? Opaque(ArtColor(c)) : 0;
}

struct tPicture {
    int nSize = 0;
    std::vector<tPixel> pixels;  // rows top-down
    // Unchecked: x and y must both lie in 0 to nSize - 1, and pixels must hold nSize x nSize
    // entries.
    tPixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * nSize + x)]; }
};

std::string Hex(tPixel n) {
    std::ostringstream out;
    out << "#" << std::hex << n;
    return out.str();
}

// What is wrong with one icon, or nothing.
std::string Fault(const tPicture& picture) {
    // Colours are checked before places, so that a smoothed picture is reported by its blended
    // colours. The transparent 0 is in this set only if the art itself has a transparent pixel,
    // and a border needs it there.
    std::set<tPixel> artColours;
    for (int y = 0; y < kArt; ++y)
        for (int x = 0; x < kArt; ++x) artColours.insert(ArtPixel(x, y));
    std::set<tPixel> foreign;
    for (const tPixel n : picture.pixels)
        if (!artColours.contains(n))
            foreign.insert(n);
    // The set is sorted, so the colour named is the smallest number, not the first one met in the
    // picture.
    if (!foreign.empty()) {
        return std::to_string(foreign.size()) + " colours the art does not have, " +
               Hex(*foreign.begin()) + " the first";
    }
    // Whole division drops the remainder, which becomes the border. If the art were 32 wide, a 48
    // px picture would give scale 1 and border 8. The picture must be at least as large as the
    // art, since scale 0 would divide by zero below.
    const int nScale = picture.nSize / kArt;
    const int nBorder = (picture.nSize - nScale * kArt) / 2;
    for (int y = 0; y < picture.nSize; ++y) {
        for (int x = 0; x < picture.nSize; ++x) {
            const int nArtX = (x - nBorder) / nScale, nArtY = (y - nBorder) / nScale;
            // The tests against the border are needed because division rounds towards zero: at
            // scale 2, one pixel left of the art gives -1 / 2 = 0, which would pass for the art's
            // first column.
            const bool bInArt = x >= nBorder && y >= nBorder && nArtX < kArt && nArtY < kArt;
            const tPixel nWanted = bInArt ? ArtPixel(nArtX, nArtY) : 0;
            if (picture.At(x, y) != nWanted) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
                       Hex(picture.At(x, y)) + ", not " + Hex(nWanted) + " (the art at " +
                       std::to_string(nScale) + " x, in a border of " + std::to_string(nBorder) +
                       ")";
            }
        }
    }
    // An empty string means no fault; the tests compare with it.
    return {};
}

// The width is taken as the side of a square, so callers check the height themselves where it
// could differ.
tPicture FromImage(const QImage& image) {
    tPicture picture{image.width(), {}};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb n = argb.pixel(x, y);
            // A fully transparent pixel may still carry colour bits. They are dropped, since
            // tPixel has one value for transparent.
            picture.pixels.push_back(qAlpha(n) == 0 ? 0 : n);
        }
    return picture;
}

// Little-endian, taken from the last byte down: the bytes 2C 01 give 0x012C, or 300. At most four
// bytes fit. Reading past the end throws from at(), so a truncated file fails the test.
uint32_t Read(const std::vector<uint8_t>& data, std::size_t at, int nBytes) {
    uint32_t n = 0;
    for (int i = nBytes; i-- > 0;) n = n << 8 | data.at(at + static_cast<std::size_t>(i));
    return n;
}

// The images of a .ico file of 32-bit bitmaps: colour rows bottom-up, then the
// mask, which must agree with the colours' alpha.
std::vector<tPicture> ReadIco(const std::string& path, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    std::vector<tPicture> pictures;
    // A file that could not be opened leaves the data empty and ends here too.
    if (data.size() < 6 || Read(data, 0, 2) != 0 || Read(data, 2, 2) != 1) {
        fault = "not an icon file";
        return pictures;
    }
    for (uint32_t k = 0; k < Read(data, 4, 2); ++k) {
        // The directory starts after the 6-byte header with 16 bytes per entry, so entry 2 is at
        // 38.
        const std::size_t entry = 6 + 16 * k;
        // The size has one byte in the entry, and 0 stands for 256.
        const int nSize = data.at(entry) == 0 ? 256 : data.at(entry);
        const std::size_t image = Read(data, entry + 12, 4);
        if (Read(data, image + 4, 4) != static_cast<uint32_t>(nSize) ||
            Read(data, image + 14, 2) != 32) {
            fault = "image " + std::to_string(k) + " is no 32-bit bitmap of its entry's size";
            return pictures;
        }
        tPicture picture{nSize, std::vector<tPixel>(static_cast<std::size_t>(nSize * nSize))};
        // The pixels follow the 40-byte bitmap header directly, as 32-bit bitmaps here have no
        // palette.
        const std::size_t colours = image + 40;
        const std::size_t mask = colours + static_cast<std::size_t>(nSize * nSize * 4);
        // Mask rows hold one bit per pixel, padded to four bytes: 48 px needs (48 + 31) / 32 x 4 =
        // 8 bytes, not 6.
        const std::size_t nMaskRow = static_cast<std::size_t>((nSize + 31) / 32 * 4);
        for (int y = 0; y < nSize; ++y) {
            // Turns the bottom-up file row into a top-down one: y = 0 reads the last row stored.
            const auto nRow = static_cast<std::size_t>(nSize - 1 - y);
            for (int x = 0; x < nSize; ++x) {
                const uint32_t n = Read(data, colours + (nRow * nSize + x) * 4, 4);
                // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the row's second
                // byte.
                const bool bMasked = data.at(mask + nRow * nMaskRow + x / 8) & (0x80 >> (x % 8));
                // A set bit must mean alpha 0 exactly; a partly transparent pixel counts as
                // unmasked. Reading goes on after a mismatch, so the picture is still complete and
                // the last fault is the one kept.
                if (bMasked != (n >> 24 == 0)) {
                    fault = "the mask of the " + std::to_string(nSize) +
                            " px image disagrees with its alpha";
                }
                picture.pixels[static_cast<std::size_t>(y * nSize + x)] = n >> 24 == 0 ? 0 : n;
            }
        }
        pictures.push_back(picture);
    }
    return pictures;
}

TEST(Icons, EveryDesktopIconIsTheArtEnlargedByAWholeFactor) {
    std::istringstream sizes(VPQ_ICON_SIZES);
    std::string size;
    int nChecked = 0;
    while (std::getline(sizes, size, ',')) {
        const std::string path = std::string(VPQ_ICON_DIR) + "/" + size + "x" + size + "/vpq.png";
        const QImage image(QString::fromStdString(path));
        // These stop the test at a bad picture, because the comparison relies on a square one of
        // known size.
        ASSERT_FALSE(image.isNull()) << path << " is no picture";
        ASSERT_EQ(image.width(), std::stoi(size)) << path;
        ASSERT_EQ(image.height(), std::stoi(size)) << path;
        EXPECT_EQ(Fault(FromImage(image)), "") << path;
        ++nChecked;
    }
    // Keeps an empty or cut-off size list from passing with nothing checked.
    EXPECT_GE(nChecked, 3);
}

TEST(Icons, EveryImageOfTheWindowsIconIsTheArtEnlargedByAWholeFactor) {
    QTemporaryDir dir;
    const std::string ico = dir.filePath("vpq.ico").toStdString();
    // The icon is written anew by the tool into a directory that goes away with the test.
    ASSERT_EQ(std::system((std::string(VPQ_WRITE_ICO) + " " + ico).c_str()), 0);
    std::string fault;
    const std::vector<tPicture> pictures = ReadIco(ico, fault);
    EXPECT_EQ(fault, "");
    std::set<int> sizes;
    for (const tPicture& picture : pictures) {
        sizes.insert(picture.nSize);
        EXPECT_EQ(Fault(picture), "") << "the " << picture.nSize << " px image";
    }
    // An icon with no images would pass the loop above, so the art's own size and the largest are
    // demanded.
    EXPECT_TRUE(sizes.contains(kArt) && sizes.contains(256)) << "sizes: " << sizes.size();
}

// The check itself: a smoothed enlargement and one by a factor that is not
// whole are both found out, the art's own picture is not.
TEST(Icons, AResampledIconIsFoundOut) {
    QImage art(kArt, kArt, QImage::Format_ARGB32);
    for (int y = 0; y < kArt; ++y)
        for (int x = 0; x < kArt; ++x) art.setPixel(x, y, ArtPixel(x, y));
    // Scale 1 and border 0: every pixel must match the art directly.
    EXPECT_EQ(Fault(FromImage(art)), "");
    EXPECT_NE(Fault(FromImage(art.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))),
              "");
    // Fast scaling only repeats existing pixels and brings in no new colour, so this case depends
    // on the comparison pixel by pixel, not on the colour check.
    EXPECT_NE(Fault(FromImage(art.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation))),
              "");
}

}  // namespace
