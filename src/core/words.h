// The word list and the pick of a speaker's word.
#pragma once

#include <string>
#include <string_view>

// The 23 rows of 20 two-kanji words each, joined in order: 920 characters, 460
// words. Duplicates are kept on purpose: a word listed twice is drawn twice as often.
std::u32string_view WordList();

// Re-seeds the random generator and returns one word of the list (UTF-8).
std::string PickWord();
