// The word list and the pick of a speaker's word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The 23 rows of 20 two-kanji words each, joined in order: 920 characters, 460
// words. Duplicates are kept on purpose: a word listed twice is drawn twice as often.
std::u32string_view WordList();

// Re-seeds the random generator and returns one entry of the words in play
// (UTF-8), each entry as likely as any other.
std::string PickWord();

// The player's own words (a word file's, UTF-8) are in play from now on,
// instead of the built-in list.
void UseWords(std::vector<std::string> words);
// The built-in list is in play again.
void UseBuiltInWords();
