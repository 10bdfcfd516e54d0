/*
 * Turns font descriptions into GDI fonts at the current scale and measures text with them in game
 * pixels. FontHandle looks each description up in one process-wide map and creates the font on a
 * first request. Handles are not deleted here, so controls may keep theirs across a change of
 * scale. Measuring selects the font into one shared memory DC, and neither that DC nor the map has
 * a lock.
 */
#include "platform/win32/fonts.h"

#include <map>
#include <tuple>

#include "platform/numbers.h"
#include "platform/win32/scale.h"

namespace platform::win32 {

namespace {

struct FontKey {
    std::string sName;
    double nSize;
    bool bBold;
    int nCharset;
    int nScale;
    friend bool operator<(const FontKey& a, const FontKey& b) {
        // Every field takes part: one left out would let two different fonts share a handle.
        return std::tie(a.sName, a.nSize, a.bBold, a.nCharset, a.nScale) <
               std::tie(b.sName, b.nSize, b.bBold, b.nCharset, b.nScale);
    }
};

// Measures on a memory DC compatible with the screen.
class MeasuringDc {
  public:
    MeasuringDc() : dc_(::CreateCompatibleDC(nullptr)) {}
    ~MeasuringDc() { ::DeleteDC(dc_); }
    HDC With(const Font& font) {
        ::SelectObject(dc_, FontHandle(font));
        return dc_;
    }

  private:
    HDC dc_;
};

MeasuringDc& Measuring() {
    static MeasuringDc dc;
    return dc;
}

std::map<FontKey, HFONT>& Fonts() {
    static std::map<FontKey, HFONT> fonts;
    return fonts;
}

}  // namespace

HFONT FontHandle(const Font& font) {
    std::map<FontKey, HFONT>& fonts = Fonts();
    const FontKey key{font.sName, font.nSize, font.bBold, font.nCharset, Scale()};
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    // A size of 9 points gives 9 * 96 / 72 = 12 pixels at scale 1 and 24 at scale 2.
    const int nDpi = 96 * key.nScale;
    LOGFONTW logical{};
    logical.lfHeight = -RoundHalfEven(font.nSize * nDpi / 72.0);  // the em, not the cell
    logical.lfWeight = font.bBold ? FW_BOLD : FW_NORMAL;
    logical.lfCharSet = static_cast<BYTE>(font.nCharset);
    logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    // The system's Japanese fonts draw their small sizes from crisp bitmaps of
    // their own; the outline fonts standing in for them are drawn so as well.
    logical.lfQuality = font.nCharset == 128 ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
    logical.lfPitchAndFamily = VARIABLE_PITCH | FF_DONTCARE;
    const std::wstring sFace = Wide(font.sName);
    // Copies at most 31 characters; the zeroed structure supplies the terminator.
    wcsncpy(logical.lfFaceName, sFace.c_str(), LF_FACESIZE - 1);
    HFONT handle = ::CreateFontIndirectW(&logical);
    fonts.emplace(key, handle);
    return handle;
}

HFONT AtCurrentScale(HFONT handle) {
    // Searches by handle, since a control knows only that; the key gives back the description, and
    // FontHandle adds the new scale.
    for (const auto& [key, known] : Fonts())
        if (known == handle)
            return FontHandle({key.sName, key.nSize, key.bBold, key.nCharset});
    return handle;
}

double TextWidth(const Font& font, const std::wstring& sText) {
    SIZE size{0, 0};
    if (!sText.empty())
        ::GetTextExtentPoint32W(Measuring().With(font), sText.c_str(),
                                static_cast<int>(sText.size()), &size);
    return ToGame(size.cx);
}

double LineHeight(const Font& font) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(Measuring().With(font), &metrics);
    // Ascent plus descent, without the font's external leading.
    return ToGame(metrics.tmHeight);
}

}  // namespace platform::win32
