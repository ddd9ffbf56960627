/*
 * Turns the text of the hand-made stages into layouts in two passes. The first goes line by line,
 * opening a draft at each heading and adding the rows below to the newest draft. The second fills
 * each draft up to the full grid and checks it, so mistakes of form anywhere in the text are
 * reported before an unfit stage. The first mistake ends the reading with an exception.
 */
#include "stages/hand_made.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "play/field/layout_character.h"

namespace stages {
namespace {

constexpr std::string_view kHeading = "Stage ";
constexpr char kComment = '#';

/// A stage whose rows are still being read.
struct Draft {
    // Kept because fitness is judged only after the whole text is read, when the current line no
    // longer points to the stage.
    int headingLine = 0;
    Layout layout;
};

[[noreturn]] void Reject(int line, std::string_view mistake) {
    throw std::runtime_error(fmt::format("line {}: {}", line, mistake));
}

void AddRow(Layout& layout, const std::string& text, int line) {
    // The length is always a whole number of rows here, since a row with the wrong number of cells
    // throws.
    const int row = static_cast<int>(layout.size()) / kColumns;
    if (row == kRows)
        Reject(line, fmt::format("a stage has at most {} rows", kRows));
    if (text.starts_with(' ') != HexGrid::IsShifted(row))
        Reject(line, "every second row, and no other, is indented");

    std::istringstream words(text);
    int cells = 0;
    for (std::string word; words >> word; ++cells) {
        if (word.size() != 1 || (word[0] != LayoutCharacter::kEmpty && !LayoutCharacter::Decode(word[0])))
            Reject(line, fmt::format("'{}' is no layout character", word));
        layout += word;
    }
    if (cells != kColumns)
        Reject(line, fmt::format("the row has {} cells, not {}", cells, kColumns));
}

Layout Finish(Draft draft) {
    // Rows left out at the bottom count as empty. This must come before the check, which faults
    // any other length.
    draft.layout.resize(Grid().Cells().size(), LayoutCharacter::kEmpty);
    if (const std::vector<std::string> faults = FaultsOf(draft.layout); !faults.empty())
        Reject(draft.headingLine, "the stage is unfit: " + faults.front());
    return draft.layout;
}

}  // namespace

std::vector<Layout> ReadHandMade(std::string_view text) {
    std::vector<Draft> drafts;
    std::istringstream lines{std::string(text)};
    std::string content;
    for (int line = 1; std::getline(lines, content); ++line) {
        // The carriage return lets blank lines with Windows endings pass. Skipped lines still
        // count towards the line number.
        if (content.find_first_not_of(" \r") == std::string::npos || content.starts_with(kComment))
            continue;
        if (!drafts.empty() && !content.starts_with(kHeading)) {
            AddRow(drafts.back().layout, content, line);
            continue;
        }
        // Headings must count up from 1 without a gap: after two drafts only "Stage 3:" will do.
        // Text after the colon is ignored.
        const std::string expected = fmt::format("{}{}:", kHeading, drafts.size() + 1);
        if (!content.starts_with(expected))
            Reject(line, fmt::format("expected the heading \"{}\"", expected));
        drafts.push_back({line, {}});
    }

    std::vector<Layout> layouts;
    layouts.reserve(drafts.size());
    for (const Draft& draft : drafts)
        layouts.push_back(Finish(draft));
    return layouts;
}

}  // namespace stages
