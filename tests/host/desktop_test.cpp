/*
 * Runs failures through RunProgram and compares two outputs for each: the line on standard error,
 * and the text for a message box as Desktop::BreakLines lays it out. Both must show the same
 * escapes for characters that would break or disguise a line, while only the box is broken into
 * lines. The expected lines are worked out by hand for a width of 72 columns and a height of 31
 * lines.
 */
#include "host/desktop.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "host/options.h"

namespace host {
namespace {

std::string Repeat(std::string_view piece, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time)
        repeated += piece;
    return repeated;
}

std::string Lines(const std::vector<std::string>& lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TEST(Desktop, TheFailuresBoxShowsWhatStandardErrorSaysInLinesThatFitTheScreen) {
    const auto a = [](int count) { return std::string(count, 'a'); };
    const std::string words = Repeat("word ", 19) + "word";
    // "cannot use /" takes 12 columns, which leaves 60 for the name on the first line. Four full
    // lines of 72 take 288 more, and the last 51 of the 399 share a line with the reason.
    const std::string longFolder = "cannot use /" + a(399) + ": Not a directory";
    const auto spaces = [](int count) { return std::string(count, ' '); };
    const std::string spacedFolder = "cannot use /a" + spaces(300) + "b: Not a directory";
    // Each repeat is three characters of two columns, 6 in all: ten fit after the 12 columns of
    // the opening and twelve fill a line of 72, so the 40 fall into 10, 12, 12 and 6.
    const std::string japaneseFolder = "cannot use /" + Repeat("データ", 40);
    // A name as long as forty lines, each of which starts with its number.
    std::vector<std::string> lines(40);
    // Two digits and 70 dots fill 72 columns exactly, so every break falls between two numbers.
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = fmt::format("{:02}", line) + std::string(70, '.');
    const std::string fortyLines = fmt::format("{}", fmt::join(lines, ""));
    std::vector<std::string> shownLines(lines.begin(), lines.begin() + 15);
    shownLines.emplace_back("...");
    shownLines.insert(shownLines.end(), lines.end() - 15, lines.end());

    // A backslash in the message is doubled, so that it can't be taken for the start of an escape.
    // An escape is never split: after 71 columns the two of "\n" would reach 73, so both go to the
    // next line.
    const struct {
        const char* name;
        std::string thrown, said, shown;
    } cases[] = {
        {"words", words, words, Repeat("word ", 14) + "\n" + Repeat("word ", 5) + "word"},
        {"a folder's name longer than a line", longFolder, longFolder,
         Lines({"cannot use /" + a(60), a(72), a(72), a(72), a(72), a(51) + ": Not a directory"})},
        {"a name in Japanese", japaneseFolder, japaneseFolder,
         Lines({"cannot use /" + Repeat("データ", 10), Repeat("データ", 12), Repeat("データ", 12),
                Repeat("データ", 6)})},
        {"a newline", "cannot use /tmp/a\nb: Not a directory", "cannot use /tmp/a\\nb: Not a directory",
         "cannot use /tmp/a\\nb: Not a directory"},
        {"a tab", "cannot use /tmp/a\tb", "cannot use /tmp/a\\tb", "cannot use /tmp/a\\tb"},
        {"another control character", "/tmp/\x1b[31mred\x7f", "/tmp/\\x1b[31mred\\x7f",
         "/tmp/\\x1b[31mred\\x7f"},
        {"a byte that is no UTF-8", "/tmp/caf\xe9/\xe3\x83", "/tmp/caf\\xe9/\\xe3\\x83",
         "/tmp/caf\\xe9/\\xe3\\x83"},
        {"a backslash", "/tmp/a\\nb\\x1b", "/tmp/a\\\\nb\\\\x1b", "/tmp/a\\\\nb\\\\x1b"},
        {"a control character beyond ASCII, unlike the byte of its number", "/tmp/a\u0080\u009bb\x80",
         "/tmp/a\\u0080\\u009bb\\x80", "/tmp/a\\u0080\\u009bb\\x80"},
        {"a control character that turns the text around",
         "/tmp/\u061c\u200e\u200f\u202a\u202e\u2066\u2069gpj.exe",
         "/tmp/\\u061c\\u200e\\u200f\\u202a\\u202e\\u2066\\u2069gpj.exe",
         "/tmp/\\u061c\\u200e\\u200f\\u202a\\u202e\\u2066\\u2069gpj.exe"},
        {"an escape where a line ends", "/" + a(70) + "\nb", "/" + a(70) + "\\nb",
         Lines({"/" + a(70), "\\nb"})},
        {"a run of spaces longer than a line", spacedFolder, spacedFolder,
         Lines({"cannot use /a" + spaces(59), spaces(72), spaces(72), spaces(72),
                spaces(25) + "b: Not a directory"})},
        {"more lines than the screen holds", fortyLines, fortyLines, Lines(shownLines)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const char* argv[] = {"game"};
        const auto declare = [](CLI::App&) {};
        const auto fail = [&test]() -> int { throw std::runtime_error(test.thrown); };
        std::string box;
        // The box gets the message without the "game: " that standard error puts before it.
        const auto show = [&box](const std::string& message) { box = Desktop::BreakLines(message); };
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram("game", "", std::size(argv), argv, declare, fail, show), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "game: " + test.said + "\n");
        EXPECT_EQ(box, test.shown);
    }
}

}  // namespace
}  // namespace host
