#pragma once

// One character a pixel: the pictures keep their rows as drawn.
// clang-format off

// The program's icon, 32 x 32 pixels, one character a pixel: a zombie's head with a
// bite out of its skull, glowing eyes and blood running from its grin ('#' black,
// 'd' dark red, 'r' red; '.' is transparent here). Every window's icon and the
// picture in the version box.

#include <array>
#include <cstddef>
#include <string_view>

namespace art {

inline constexpr std::size_t kIconSize = 32;

inline constexpr std::array<std::string_view, kIconSize> kIcon = {{
    "................................",
    "................................",
    "................................",
    "...........##########...........",
    ".........##dddddddddr#..........",
    "........#dddddddddddr#..........",
    ".......#dd#dddddddddr#..........",
    "......#####dd#ddddddr#..........",
    "......##dd#######ddddr#.........",
    ".....#ddddddd#dd##dddrr####.....",
    ".....#dddddddddd#ddd#ddrrr#.....",
    "....#dddddddddddd#######ddd#....",
    "....#ddd####ddddd##rr###ddd#....",
    "....#dd##rr##ddd###rrr###dd#....",
    "....#dd###r##ddd####r####dd#....",
    "....#ddd####ddddd#######ddd#....",
    "....#dddddddddddd#######ddd#....",
    ".....#dddddddddddddd#ddddd#.....",
    ".....#ddddddd#d#dddddddddd#.....",
    "......#dddddddddddddddddd#......",
    ".......#dddddddddddddddd##......",
    ".......##d##d##d###d##d##.......",
    "........#############r###.......",
    ".........####d###d##dr##........",
    "..........###########rd#........",
    "..........#ddddddddddrr.........",
    "...........#dddddddddrr.........",
    "............#ddddddddr..........",
    "............#########r..........",
    ".....................r..........",
    "....................rrr.........",
    "....................rrr.........",
}};

static_assert([] {
  for (std::string_view row : kIcon)
    if (row.size() != kIconSize) return false;
  return true;
}(), "every row of the icon is 32 pixels wide");

}  // namespace art
// clang-format on
