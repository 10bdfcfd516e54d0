// A player's own word list (vpq --words FILE), what a text editor writes:
//
// - UTF-8, with or without a byte-order mark; lines end in LF or CR LF;
// - one word a line; spaces around a word are ignored; empty lines and lines
//   that begin with # are skipped;
// - a word is 1 to 8 characters (code points, once normalised to NFC, as the
//   input method writes them), none of them a control character or a space;
// - duplicates stay and, as in the built-in list, make a word come more often;
// - at least one word, and at most 1 MiB of file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kWordFileMaxBytes = 1024 * 1024;
inline constexpr std::size_t kWordMaxCharacters = 8;  // as many as the balloon's room holds

struct tWordFile {
    std::vector<std::string> words;  // UTF-8 in NFC, in the file's order
    std::string sProblem;  // empty, or one line naming the file, the line and what is wrong
};

// Reads the file sPath (UTF-8) names; a file that cannot be read, or is not a
// word list, gives no words and its problem.
tWordFile ReadWordFile(const std::string& sPath);

// The same for a file's bytes; sName stands for the file in the problem.
tWordFile ParseWordFile(std::string_view sBytes, const std::string& sName);
