/*
 * Holds one constant picture as text, fixed at compile time, with its two dimensions and a check
 * on its row lengths. Rows run from top to bottom and characters from left to right, so
 * kAnswerBox[y][x] is the pixel at column x of row y, both counted from 0. The height sizes the
 * array and the width is tested against every row, so a redrawn picture has to agree with both
 * constants or the build stops. All three characters used here are in kArtLegend, which gives each
 * its colour and says whether it lies inside the outline.
 */
#pragma once

// One character a pixel: the pictures keep their rows as drawn.
// clang-format off

// The answer box: a splash of blood, 110 x 47 pixels, one character a pixel
// ('.' outside, 'r' red blood, 'd' its dark red rim and clots). The window is cut to
// every non-white pixel: the blob with its scalloped top, three drips below it (two
// long) and the loose droplet at the upper left, which touches the blob nowhere.
// The text box lies on plain red, columns 18 to 97 and rows 12 to 23.

#include <array>
#include <cstddef>
#include <string_view>

namespace art {

// The array's type does not hold this number; the assertion under the picture ties it to the rows.
// The drawn shape is narrower: the droplet starts at column 2 and the blob ends at column 106, so
// columns 0, 1 and 107 to 109 are '.' in every row.
inline constexpr std::size_t kAnswerBoxWidth = 110;
// Sizes the array: a row too many does not compile, and a missing one leaves an empty view at the
// end, which the width check rejects. The longest drip ends in row 44; the blank rows 45 and 46
// still count.
inline constexpr std::size_t kAnswerBoxHeight = 47;

// The views point at string literals, which live as long as the program, so a copied row stays
// valid. The outer braces belong to std::array, the inner ones to the plain array in it. A
// redrawing has to leave the text box its plain red: the dark clots beside it come as near as
// column 11 on the left (row 16) and column 101 on the right (rows 17 and 18), and row 24, just
// below it, is already dark at columns 95 to 97.
inline constexpr std::array<std::string_view, kAnswerBoxHeight> kAnswerBox = {{
    ".................................d.................ddddddd...............ddddddd..............................",
    "...ddd........................dddrddd.............drrrrrrdd.............drrrrrrdd.............................",
    "..drrdd......................drrrrrrdd...........drrrrrrrrdd...........drrrrrrrrdd............................",
    "..drrdd................d....drrrrrrrrdd.....d...drrrrrrrrrrdd..ddddd...drrrrrrrrdd...ddddd....................",
    "..dddrdd............dddrddddrrrrrrrrrrdd.dddrdddrrrrrrrrrrrrrddrrrrrdddrrrrrrrrrrdd.drrrrdd.....ddd...........",
    "...ddddd...........drrrrrrrrrrrrrrrrrrrrdrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdrrrrrrdd..ddrrrdd.........",
    ".....dd...........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrddrrrrrrdd........",
    ".............ddd..drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.......",
    "...........ddrrrddrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.......",
    "..........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd......",
    ".........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd......",
    ".........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....",
    "........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd....",
    "........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd...",
    "........drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrddd...",
    "........drdrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd...",
    ".......drrrdrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd...",
    "......drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdrrrrdd...",
    "......drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdrrdd....",
    "......drdrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....",
    ".....drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....",
    ".....drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd....",
    ".....drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....",
    ".....drrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....",
    ".....ddrrrrrrrdrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdddddrdddd.....",
    "......ddrrrrrddrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrddddddddd......",
    ".......ddddddddrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdd.....d.........",
    "........ddddd..drrrrrrrrrrdddrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdrrrrrrrrddd...............",
    "...............drrrrrrrrrddddrrrrrdddddrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrdddddrrrrrdddrrrrrrrrdd...............",
    "...............ddrrrrrrrdd...drrrrddddddrrrrrrrrrdddddrrrrrrrrrrrrrrrrrrdddddrrrrdd.ddrrrrrrrdd...............",
    "................ddddrdddd....drrdd.....ddrrrrdrrdddddddrrrrrdddrrrrrrrdd.....drrdd...dddrrrddd................",
    ".................ddddddd.....drrdd......ddrrrrrdd.....drrrrrddddrrrrrrdd.....drrdd....ddddddd.................",
    "....................d........drrdd.......ddddddd.......drrdd..ddrrrrrdd......drddd......ddd...................",
    ".............................drrdd........ddddd........drrdd...ddddddd.......drrdd............................",
    ".............................drrdd.....................drrdd....ddddd........drrdd............................",
    ".............................drrdd.....................drrdd.................drrdd............................",
    ".............................drrdd.....................ddddd................drrrrdd...........................",
    ".............................drrdd......................ddd.................drrrrdd...........................",
    ".............................drrdd..........................................ddrrrdd...........................",
    "............................drrrrdd..........................................ddddd............................",
    "............................drrrrdd...........................................ddd.............................",
    "............................drrrrdd...........................................................................",
    "............................ddrrrdd...........................................................................",
    ".............................ddddd............................................................................",
    "..............................ddd.............................................................................",
    "..............................................................................................................",
    "..............................................................................................................",
}};

// Evaluated while compiling, so it costs nothing at run time. Code that takes one width for the
// whole picture and indexes each row up to it, as PictureOfArt does, would read past the end of a
// shorter row.
static_assert([] {
  // Lengths alone are compared, not the characters: a row of 109 or 111 fails here, while a stray
  // letter is met when ArtInk looks it up.
  for (std::string_view row : kAnswerBox)
    if (row.size() != kAnswerBoxWidth) return false;
  return true;
}(), "every row of the answer box is 110 pixels wide");

}  // namespace art
// clang-format on
