/*
 * Reads small hand-written stage texts and checks the layouts that come out, or the line number
 * and the words of the error that a mistake gives.
 */
#include "stages/hand_made.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace stages {
namespace {

const std::string kOpening = "# A remark.\nStage 1: One\n1 a - - - - - - - - 2\n";

TEST(HandMade, ReadsRowsFromTheRoofAndLeavesTheRestEmpty) {
    const auto padded = [](Layout layout) {
        // A layout has one character for each cell of the grid, so the expected ones are filled up
        // with empty cells.
        return layout.append(Grid().Cells().size() - layout.size(), '-');
    };
    EXPECT_THAT(ReadHandMade(kOpening + " w - - - - - - - - - -\n\nStage 2: Two\n- b - - - - - - - - -"),
                testing::ElementsAre(padded("1a--------2w"), padded("-b")));
}

TEST(HandMade, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {" 1 1 -", "line 4: the row has 3 cells"},
        {"1 - - - - - - - - - -", "line 4: every second row"},
        {" 9 - - - - - - - - - -", "line 4: '9'"},
        {"Stage 3: Three", "line 4: expected the heading \"Stage 2:\""},
        {" - - - - 1 - - - - - -", "line 2: the stage is unfit: cell (4, 1)"},
    };
    for (const auto& [ending, message] : cases) {
        const std::string text = kOpening + ending;
        EXPECT_THAT([&text] { ReadHandMade(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace stages
