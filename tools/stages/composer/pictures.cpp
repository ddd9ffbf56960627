/*
 * Holds the drawings as text and turns one into a canvas of coloured bubbles. A letter is a
 * bubble, and each character stands half a cell from the one before, so lines that open with a
 * space sit half a bubble aside. The composer picks an entry from the table by stage and calls
 * ToCanvas on it. Threads for loose parts, the limit on colours and the drapes follow later and
 * work on the canvas, so the text stays the same for each sketch.
 */
#include "stages/composer/pictures.h"

namespace stages {
namespace {

// clang-format off
constexpr Picture kPictures[] = {
{"heart", R"(
. . R R . . . R R . .
 . R R R R R R R R .
. R Y R R R R R Y R .
 R Y R R R R R R Y R
. R R R R R R R R R .
 . R R R R R R R R .
. . . R R R R R . . .
 . . . R R R R . . .
. . . . . R . . . . .)"},
{"owl", R"(
. P . . . . . . . P .
 . P P P P P P P P .
. P Y Y P P P Y Y P .
 P Y B Y P P Y B Y P
. P Y Y P R P Y Y P .
 . P P P R R P P P .
. B B G G G G G B B .
 . B B G G G G B B .
. . B B G G G B B . .
 . . Y . Y Y . Y . .)"},
{"key", R"(
. . . . Y Y Y . . . .
 . . Y Y . . Y Y . .
. . Y R . . . R Y . .
 . . Y Y . . Y Y . .
. . . . Y Y Y . . . .
 . . . . B B . . . .
. . . . . B . . . . .
 . . . . B B G G . .
. . . . . B G . . . .
 . . . . B B G G . .)"},
{"tree", R"(
. . . . . Y . . . . .
 . . . . G G . . . .
. . . . G R G . . . .
 . . . G G G G . . .
. . . G Y G Y G . . .
 . . G G G G G G . .
. . G R G G G R G . .
 G G G G B B G G G G
. . . . . P . . . . .
 . . . P P P P . . .)"},
{"fish", R"(
. . . . . P P . . . .
 . . . B B B B . . R
. . B B G B B B . R R
 B Y B G B G B R R .
B B B G B G B B R R .
 . B B G B G B . R R
. . B B B B B . . . R
 . . . . P P . . . .)"},
{"crown", R"(
R . . . . R . . . . R
 Y . . . Y Y . . . Y
Y Y . . Y Y Y . . Y Y
 Y Y . Y Y Y Y . Y Y
Y Y Y Y Y Y Y Y Y Y Y
 Y B Y G Y Y G Y B Y
. P P P P P P P P P .
 . P P P P P P P P .)"},
{"butterfly", R"(
. P P . G . G . P P .
 P P P . G G . P P P
P Y Y P P G P P Y Y P
 P Y P P G G P P Y P
. P P P P G P P P P .
 . . B B G G B B . .
. . B R B G B R B . .
 . B B B . . B B B .
. . B B . . . B B . .)"},
{"bell", R"(
. . . . . R . . . . .
 . . . R R R R . . .
. . . . Y Y Y . . . .
 . . Y Y Y Y Y Y . .
. . . Y Y Y Y Y . . .
 . . B B B B B B . .
. . Y Y Y Y Y Y Y . .
 Y Y Y Y Y Y Y Y Y Y
. . . . . R . . . . .
 . . . . R R . . . .)"},
{"moon", R"(
. . . . Y Y Y Y . . .
 . . Y Y Y Y . . . .
. . Y Y B . . . . P .
 . Y Y B . . . . P P
. Y Y B . . . . . P .
 . Y Y B . . . . . .
. . Y Y B . . . . Y .
 . . Y Y Y B B Y Y .
. . . . Y Y Y Y . . .)"},
{"castle", R"(
R . . . . R . . . . R
 R R . . R R . . R R
B B . . Y Y Y . . B B
 B B . Y Y Y Y . B B
B B P B P B P B P B B
 B Y B B B B B B Y B
B B B B P . P B B B B
 B B B P . . P B B B
G G G G . . . G G G G)"},
{"potion", R"(
. . . . Y Y Y . . . .
 . . . Y Y Y Y . . .
. . . . B B B . . . .
 . . . B B B B . . .
. . . B . . . B . . .
 . B B . . . . B B .
. . P P G P G P P . .
 . P G P P P P G P .
. . P P P P P P P . .
 . . B B B B B B . .)"},
{"star", R"(
. . . . . Y . . . . .
 . . . . Y Y . . . .
. . . . Y Y Y . . . .
 Y Y Y Y R R Y Y Y Y
. Y Y Y R R R Y Y Y .
 . . Y Y R R Y Y . .
. . . Y Y Y Y Y . . .
 . . Y Y . . Y Y . .
. . Y Y . . . Y Y . .)"},
{"mushroom", R"(
. . . R R R R R . . .
 . R R Y R R Y R R .
. R Y R R R R R Y R .
 R R R R Y Y R R R R
R R Y R R R R R Y R R
 . . . B B B B . . .
. . . . B B B . . . .
 . . . B B B B . . .
. . G G G G G G G . .)"},
{"cat", R"(
. P . . . . . . . P .
 . P P . . . . P P .
. P R P P P P P R P .
 . P P P P P P P P .
. P P G P P P G P P .
 P P G P P P P G P P
Y Y P P P R P P P Y Y
 . P P Y Y Y Y P P .
. . . P P P P P . . .)"},
{"anchor", R"(
. . . . B B B . . . .
 . . . B . . B . . .
. . . . B B B . . . .
 . . Y Y Y Y Y Y . .
. . . . . B . . . . .
 R . . . B B . . . R
R R . . . B . . . R R
 B B . . B B . . B B
. . B B B B B B B . .
 . . . B B B B . . .)"},
{"flower", R"(
. . . R R . R R . . .
 . . R R P P R R . .
. . R R Y Y Y R R . .
 . P P Y Y Y Y P P .
. . R R Y Y Y R R . .
 . . R R P P R R . .
. G . . . G . . . G .
 . G G . G G . G G .
. . . G G G G G . . .)"},
{"umbrella", R"(
. . . . . Y . . . . .
 . . R R B B R R . .
. . R R B B B R R . .
 . R R B B B B R R .
Y R R Y B B B Y R R Y
 . . . . P P . . . .
. . . . . P . . . . .
 . . . . P P . . . .
. . . G . P . . . . .
 . . . G G . . . . .)"},
{"ghost", R"(
. . . . B B B . . . .
 . . B B B B B B . .
. . B B B B B B B . .
 . B Y P B B P Y B .
. . B B B B B B B . .
 B B B B R R B B B B
. B B B B B B B B B .
 . B B B B B B B B .
. P P . P P P . P P .)"},
{"sailboat", R"(
. . . . . R R . . . .
 . . . . Y B . . . .
. . . . Y Y B B . . .
 . . Y Y Y B B B . .
. . Y Y Y Y B B B B .
 . . . . P P . . . .
. R R R R R R R R R .
 . R R Y R R Y R R .
B B . R R R R R . B B)"},
{"apple", R"(
. . . . . . G G . . .
 . . . . P G G . . .
. . R R R P R R R . .
 . R Y R R R R R R .
. R Y R R R R R R R .
 . R R R R R R R R .
. . R R R R R R R . .
 . . R R R R R R . .
. . . R R . R R . . .)"},
{"bat", R"(
. P . . P . P . . P .
 P P . P P P P . P P
P P P . Y P Y . P P P
 P B P P P P P P B P
P B B P P R P P B B P
 P B B P P P P B B P
P . B . P P P . B . P
 . . . . P P . . . .)"},
{"wizard hat", R"(
. . . . . . P P . . .
 . . . . P P P . . .
. . . . P P P . . . .
 . . . P Y P P . . .
. . . P P P P P . . .
 . . P P P P Y P . .
. . R R R Y R R R . .
 B B B B B B B B B B
. B B B B B B B B B .)"},
{"rocket", R"(
. . . . . R . . . . .
 . . . . R R . . . .
. . . . B B B . . . .
 . . . B Y Y B . . .
. . . . B B B . . . .
 . . . B B B B . . .
. . R R B B B R R . .
 . R R P P P P R R .
. R R . Y Y Y . R R .
 . . . . Y Y . . . .)"},
{"spell book", R"(
. . B B B . B B B . .
 B Y Y Y B B Y Y Y B
B Y Y Y Y P Y Y Y Y B
 B Y G G P P G G Y B
B Y Y Y Y P Y Y Y Y B
 B Y G G P P G G Y B
B Y Y Y Y P Y Y Y Y B
 B B B B R R B B B B
. . . . . R . . . . .)"},
{"crab", R"(
. R R . . . . . R R .
 R . R . . . . R . R
R R . . B . B . . R R
 . R . Y . . Y . R .
. . R R R R R R R . .
 . R R R P P R R R .
R R R R R R R R R R R
 . . R R R R R R . .
. Y Y . . . . . Y Y .)"},
{"rainbow", R"(
. . . R R R R R . . .
 . R R Y Y Y Y R R .
. R Y Y G G G Y Y R .
 R Y G G B B G G Y R
R Y G B . . . B G Y R
 R Y G . . . . G Y R
P P P . . . . . P P P
 P P P . . . . P P P)"},
{"sword", R"(
. . . . . R . . . . .
 . . . . Y Y . . . .
. . . . . Y . . . . .
 . P P Y R R Y P P .
. P . . B B B . . P .
 . . . B G G B . . .
. . . . B G B . . . .
 . . . B G G B . . .
. . . . B B B . . . .
 . . . . B B . . . .)"},
{"balloon", R"(
. . . R Y B Y R . . .
 . R R Y B B Y R R .
. R R Y Y B Y Y R R .
 R R Y Y B B Y Y R R
. R R Y Y B Y Y R R .
 . . R Y B B Y R . .
. . . G . . . G . . .
 . . . G . . G . . .
. . . . P P P . . . .
 . . . P P P P . . .)"},
{"frog", R"(
. . G G . . . G G . .
 . G Y G . . G Y G .
. G B G G G G G B G .
 G G G G G G G G G G
. G R G G G G G R G .
 . G R R R R R R G .
. . G G Y Y Y G G . .
 G G G Y Y Y Y G G G
G G . G G G G G . G G)"},
{"goblet", R"(
. Y Y Y Y Y Y Y Y Y .
 Y . Y P P P P Y . Y
Y . Y Y R Y R Y Y . Y
 . Y Y Y Y Y Y Y Y .
. . . Y Y Y Y Y . . .
 . . . . B B . . . .
. . . . . B . . . . .
 . . . Y Y Y Y . . .
. . G G G G G G G . .)"},
{"snowman", R"(
. . . . P P P . . . .
 . . P P P P P P . .
. . . . Y B Y . . . .
 . . . B R R B . . .
. . . . B B B . . . .
 G . R R R R R R . G
. G B B B P B B B G .
 . B B B B B B B B .
. . B B B P B B B . .
 . . B B B B B B . .)"},
{"cottage", R"(
. . . . . R . . . . .
 . . . R R R R . . .
. . . R R Y R R . . .
 . R R R R R R R R .
R R R R R R R R R R R
 . Y Y Y Y Y Y Y Y .
. . Y B Y P Y B Y . .
 . Y B Y P P Y B Y .
G G G Y Y P Y Y G G G)"},
{"sun", R"(
. . R . . R . . R . .
 . . R . Y Y . R . .
. . . Y Y Y Y Y . . .
 R R Y B Y Y B Y R R
. . Y Y Y Y Y Y Y . .
 R R Y P Y Y P Y R R
. . . Y P P P Y . . .
 . . R . Y Y . R . .
. . R . . R . . R . .)"},
{"jellyfish", R"(
. . . P P P P P . . .
 . P P P P P P P P .
. P P Y P P P Y P P .
 P P P P P P P P P P
. R R R R R R R R R .
 . B . G . . G . B .
. B . . G . G . . B .
 B . . G . . G . . B
. B . . G . G . . B .)"},
{"gem", R"(
. . B B G G G B B . .
 . B B G G G G B B .
B B B G G G G G B B B
 P P Y Y R R Y Y P P
. P P Y R R R Y P P .
 . P P Y R R Y P P .
. . . P Y R Y P . . .
 . . . P R R P . . .
. . . . . R . . . . .)"},
{"rabbit", R"(
. . B B . . . B B . .
 . B R B . . B R B .
. . B R B . B R B . .
 . . B B . . B B . .
. . . B B B B B . . .
 . B B P B B P B B .
. . B B B B B B B . .
 . Y Y B R R B Y Y .
. . . B B B B B . . .)"},
{"ice cream", R"(
. . . . . R . . . . .
 . . . G G G G . . .
. . . G G G G G . . .
 . . P P B B P P . .
. . P P B B B P P . .
 . . Y Y Y Y Y Y . .
. . . . Y R Y . . . .
 . . . Y R R Y . . .
. . . . Y Y Y . . . .
 . . . . Y Y . . . .)"},
{"pumpkin", R"(
. . . . G G G . . . .
 . . . . G G . . . .
. . R R R R R R R . .
 R R Y R R R R Y R R
R R Y Y R R R Y Y R R
 R R R R P P R R R R
R R Y R R R R R Y R R
 R R Y Y Y Y Y Y R R
. . R R R R R R R . .)"},
{"spider", R"(
. P . . . B . . . P .
 P . . . B B . . . P
P . P . R R R . P . P
 P P . R Y Y R . P P
. . P R R R R R P . .
 P P R R Y Y R R P P
P . . R R R R R . . P
 . P P G G G G P P .
. P . . G . G . . P .)"},
{"duck", R"(
. . . Y Y Y . . . . .
 . Y Y B Y . . . . .
R R Y Y Y Y . . . . Y
 . . Y Y Y . . . Y Y
. . Y Y Y Y G G Y Y Y
 . Y Y Y G G G Y Y .
. . Y Y Y Y Y Y Y . .
 B B B Y Y Y Y B B B
. B B B B B B B B B .)"},
};
// clang-format on

}  // namespace

// Copies the drawing as it stands, without checking that its bubbles hold together. In the moon,
// for instance, the four P bubbles on the right touch nothing else, so the canvas comes back with
// a loose part, which FinishPicture ties up with threads before it does anything else. A drawing
// may also use more colours than its stage allows; KeepToPalette repaints the surplus afterwards.
Canvas Picture::ToCanvas() const {
    // The order fixes the colours: R gives '1', B '2', G '3', Y '4' and P '5'. Moving a letter
    // recolours the drawings that use it. A sixth letter would give '6', which lies outside the
    // five characters that the composer counts and fills its palette from.
    constexpr std::string_view kInitials = "RBGYP";
    Canvas canvas;
    // The raw strings open with a line break straight after the bracket. That break takes the spot
    // from row -1 to row 0, so the first drawn line becomes the top row. A drawing that began on
    // the bracket's own line would have its first bubbles put in row -1.
    Spot spot{.y = -1};
    for (const char mark : drawing) {
        // Dots, spaces and line breaks are not among the initials and leave the canvas untouched;
        // to this loop a dot is the same as a space. A mistyped or lower-case letter is passed
        // over just as quietly and leaves a hole in the picture.
        if (const size_t color = kInitials.find(mark); color != std::string_view::npos)
            canvas.Put(spot, static_cast<char>('1' + color));
        // The spot moves only after its mark has been handled. In the heart, the first R of the
        // top line is the fifth character and lands at u = -kReach + 4. The next line opens with a
        // space, and its first R, the fourth character, lands at -kReach + 3, half a cell to the
        // left. One space too many or too few therefore pushes the rest of a line out of step with
        // the rows around it.
        spot = mark == '\n' ? Spot{-Spot::kReach, spot.y + 1} : Spot{spot.u + 1, spot.y};
    }
    return canvas;
}

// The composer picks by position, so the order of the table decides which stage gets which
// picture. In the first attempts at Normal stages, stage 1 takes index 0, the heart, and stage 6
// takes index 1, the owl; with 40 drawings the round begins again at stage 201. Adding or moving
// an entry changes the pictures of other stages too. The table must not be empty, because its size
// is used as a divisor.
std::span<const Picture> Pictures() {
    // The table has static storage, so the span, and the pointer that PictureOf takes into it,
    // stay valid for the whole run.
    return kPictures;
}

}  // namespace stages
