#include "core/word_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/word_text.h"
#include "platform/normalize.h"

namespace {

// Unicode's White_Space characters: these are trimmed around a word and make
// no part of one.
bool IsSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

std::string CodePointName(char32_t c) {
    char sName[16];
    std::snprintf(sName, sizeof sName, "U+%04X", static_cast<unsigned>(c));
    return sName;
}

tWordFile Refused(std::string sProblem) {
    return {{}, std::move(sProblem)};
}

tWordFile TooLarge(const std::string& sName, const std::string& sSize) {
    return Refused(sName + ": is " + sSize + " bytes long; a word file has at most 1 MiB (" +
                   std::to_string(kWordFileMaxBytes) + " bytes)");
}

// One line's word, trimmed and in NFC: empty for a line without one, or the
// line's problem.
struct tLineWord {
    std::u32string sWord;
    std::string sProblem;
};

tLineWord WordOfLine(std::string_view sLine) {
    std::size_t nBad = 0;
    const std::optional<std::u32string> points = DecodeUtf8(sLine, &nBad);
    if (!points) {
        char sByte[8];
        std::snprintf(sByte, sizeof sByte, "0x%02X", static_cast<unsigned char>(sLine[nBad]));
        return {{},
                "is not UTF-8 (byte " + std::string(sByte) + " at column " +
                    std::to_string(nBad + 1) + "); save the file as UTF-8"};
    }
    std::u32string_view sText = *points;
    while (!sText.empty() && IsSpace(sText.front())) sText.remove_prefix(1);
    while (!sText.empty() && IsSpace(sText.back())) sText.remove_suffix(1);
    if (sText.empty() || sText.front() == U'#')
        return {};
    std::u32string sWord = platform::ToNfc(sText);
    for (std::size_t i = 0; i < sWord.size(); ++i) {
        const char32_t c = sWord[i];
        if (IsControl(c) || IsSpace(c)) {
            return {{},
                    "character " + std::to_string(i + 1) + " of the word is " +
                        (IsControl(c) ? "a control character (" : "a space (") + CodePointName(c) +
                        "); a word holds no spaces or control characters"};
        }
    }
    if (sWord.size() > kWordMaxCharacters) {
        // Enough of it to find it by, never a whole page of text.
        constexpr std::size_t kShown = 12;
        const std::string sShown = ToUtf8(std::u32string_view(sWord).substr(0, kShown)) +
                                   (sWord.size() > kShown ? "…" : "");
        return {{},
                "\"" + sShown + "\" is " + std::to_string(sWord.size()) +
                    " characters long; a word has at most " + std::to_string(kWordMaxCharacters)};
    }
    return {std::move(sWord), {}};
}

}  // namespace

tWordFile ParseWordFile(std::string_view sBytes, const std::string& sName) {
    if (sBytes.size() > kWordFileMaxBytes)
        return TooLarge(sName, std::to_string(sBytes.size()));
    if (sBytes.starts_with("\xEF\xBB\xBF"))
        sBytes.remove_prefix(3);
    tWordFile list;
    std::size_t nLine = 0;
    for (std::size_t nStart = 0; nStart <= sBytes.size();) {
        const std::size_t nEnd = std::min(sBytes.find('\n', nStart), sBytes.size());
        std::string_view sLine = sBytes.substr(nStart, nEnd - nStart);
        ++nLine;
        if (sLine.ends_with('\r'))
            sLine.remove_suffix(1);
        tLineWord word = WordOfLine(sLine);
        if (!word.sProblem.empty())
            return Refused(sName + ":" + std::to_string(nLine) + ": " + word.sProblem);
        if (!word.sWord.empty())
            list.words.push_back(ToUtf8(word.sWord));
        nStart = nEnd + 1;
    }
    if (list.words.empty())
        return Refused(sName + ": holds no word (only empty lines and # comments)");
    return list;
}

tWordFile ReadWordFile(const std::string& sPath) {
    namespace fs = std::filesystem;
    // UTF-8 on every system: the path reaches Windows' wide file names whole.
    const fs::path path(std::u8string(sPath.begin(), sPath.end()));
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return Refused(sPath + ": no such file");
    if (fs::is_directory(status))
        return Refused(sPath + ": is a folder, not a word file");
    if (fs::is_regular_file(status)) {
        const std::uintmax_t nSize = fs::file_size(path, error);
        if (!error && nSize > kWordFileMaxBytes)
            return TooLarge(sPath, std::to_string(nSize));
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int nError = errno;
        return Refused(sPath + ": cannot be read" +
                       (nError != 0 ? " (" + std::generic_category().message(nError) + ")" : ""));
    }
    // One byte past the limit tells a file too large (a pipe has no size).
    std::string sBytes(kWordFileMaxBytes + 1, '\0');
    file.read(sBytes.data(), static_cast<std::streamsize>(sBytes.size()));
    if (file.bad())
        return Refused(sPath + ": cannot be read");
    sBytes.resize(static_cast<std::size_t>(file.gcount()));
    if (sBytes.size() > kWordFileMaxBytes)
        return TooLarge(sPath, "more than " + std::to_string(kWordFileMaxBytes));
    return ParseWordFile(sBytes, sPath);
}
