#include "engine/widgets/text_layout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/render/font.h"

namespace engine {
namespace {

using Letters = std::vector<TextLayout::Letter>;

constexpr float kLineHeight = 1.3f;  // In font sizes, as the next.
constexpr float kBaseline = 1.02f;   // Below the top of a line: it centres capitals and kanji alike.
constexpr float kSmallestFontSize = 11;
constexpr char32_t kEllipsis = U'…';
constexpr char32_t kFirstJapanese = 0x3000;
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー～）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【(";
constexpr std::u32string_view kClosingMarks = U"、。，．！？）」』】";
/// Hiragana that, after a word in kanji or katakana, is mostly a particle. が and と also follow the kanji
/// of a verb, as in 上がる and 落とす, so only a katakana word is ended by them. で is left out, being as
/// often the start of できる or でも.
constexpr std::u32string_view kParticles = U"をはへにもの";
constexpr std::u32string_view kParticlesAfterKatakana = U"がと";
/// A line broken at a phrase's end is at least this share of the widest it may be; else it is broken later.
constexpr float kShortestPhraseLine = 0.5f;
/// A line broken inside a phrase whose end is no further than this, in font sizes, is worth smaller type.
constexpr float kNearPhraseEnd = 4;
/// A wrapped text that fits at a size may be set smaller for a better break, but at no less than these
/// shares of that size: more to keep a phrase whole than to spare a short last line. Each counts from the
/// size it fits at, so the two never add up.
constexpr float kLeastShareForPhrases = 0.7f;
constexpr float kLeastShareForStub = 0.8f;

/// The letters from `begin` up to `end`, and their width in font sizes.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Takes "[RRGGBB]", or the "[-]" that ends it, off the front of `rest`. False when neither is there.
bool TakeColorCode(std::string_view& rest, std::optional<Color>& color) {
    constexpr size_t kDigits = 6;
    if (rest.starts_with("[-]")) {
        color.reset();
        rest.remove_prefix(3);
        return true;
    }
    uint32_t rgb = 0;
    if (rest.size() < kDigits + 2 || rest[0] != '[' || rest[kDigits + 1] != ']' ||
        std::from_chars(&rest[1], &rest[kDigits + 1], rgb, 16).ptr != &rest[kDigits + 1])
        return false;
    color = Color::Hex(rgb);
    rest.remove_prefix(kDigits + 2);
    return true;
}

Letters Decode(std::string_view text, bool colorCodes) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));

    Letters letters;
    std::optional<Color> color;
    for (std::string_view rest = valid; !rest.empty();) {
        if (colorCodes && TakeColorCode(rest, color))
            continue;
        auto next = rest.begin();
        const char32_t character = utf8::unchecked::next(next);
        rest = {next, rest.end()};
        if (character >= U' ' || character == U'\n')
            letters.push_back({character, color});
    }
    return letters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != std::u32string_view::npos ||
        kNeverEndsLine.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstJapanese || after >= kFirstJapanese;
}

bool IsHiragana(char32_t c) {
    return c >= U'ぁ' && c <= U'ゟ';
}

/// The middle dot is left out: a word may be broken after it.
bool IsKatakana(char32_t c) {
    return c >= U'゠' && c <= U'ヿ' && c != U'・';
}

bool IsKanji(char32_t c) {
    return c >= U'一' && c <= U'鿿';
}

bool IsOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

/// Where Japanese reads best broken before the letter at `i`, there being no spaces: after a closing mark,
/// where kana give way to kanji or katakana, or after a particle that ends a word and is followed by kana.
/// That is mostly where one phrase ends and the next begins.
bool EndsPhrase(const Letters& letters, size_t i) {
    const char32_t before = letters[i - 1].character;
    const char32_t after = letters[i].character;
    if (IsOneOf(before, kClosingMarks) || (IsHiragana(before) && (IsKanji(after) || IsKatakana(after))))
        return true;
    if (i < 2 || !(IsHiragana(after) || IsKatakana(after)))
        return false;
    const char32_t word = letters[i - 2].character;
    return ((IsKanji(word) || IsKatakana(word)) && IsOneOf(before, kParticles)) ||
           (IsKatakana(word) && IsOneOf(before, kParticlesAfterKatakana));
}

/// Whether the line that begins at `begin` was broken off the end of a phrase that began on the line before:
/// a particle that ends it, or the rest of a katakana word whose phrase ends soon after. A little smaller
/// type may keep the phrase whole.
bool CutsPhraseShort(const Letters& letters, size_t begin) {
    const auto endsAt = [&letters](size_t i) {
        return i == letters.size() || letters[i].character == U' ' || letters[i].character == U'\n' ||
               EndsPhrase(letters, i);
    };
    const char32_t before = letters[begin - 1].character;
    if (before == U' ' || before == U'\n' || endsAt(begin))
        return false;
    const char32_t first = letters[begin].character;
    if (IsOneOf(first, kParticles) || IsOneOf(first, kParticlesAfterKatakana))
        return endsAt(begin + 1);
    if (!IsKatakana(before) || !IsKatakana(first))
        return false;
    float width = 0;
    for (size_t i = begin; width <= kNearPhraseEnd; ++i) {
        width += Font::Shared().Advance(letters[i].character);
        if (endsAt(i + 1))
            return width <= kNearPhraseEnd;
    }
    return false;
}

Line Measure(const Letters& letters, size_t begin, size_t end) {
    while (end > begin && letters[end - 1].character == U' ')
        --end;
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i)
        line.width += Font::Shared().Advance(letters[i].character);
    return line;
}

/// Lines no wider than `width` font sizes, but for a word that is wider alone. A line ends at the last place
/// where it may, or at the last end of a phrase when that leaves it long enough.
std::vector<Line> BreakLines(const Letters& letters, float width) {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastBreak = 0;
    size_t lastPhraseEnd = 0;
    float used = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') {
            lines.push_back(Measure(letters, begin, i));
            begin = i + 1;
            used = 0;
            continue;
        }
        if (i > begin && MayBreakBetween(letters[i - 1].character, character)) {
            lastBreak = i;
            if (EndsPhrase(letters, i))
                lastPhraseEnd = i;
        }
        used += Font::Shared().Advance(character);
        if (used > width && character != U' ' && lastBreak > begin) {
            const bool atPhrase = lastPhraseEnd > begin &&
                                  Measure(letters, begin, lastPhraseEnd).width >= width * kShortestPhraseLine;
            const size_t end = atPhrase ? lastPhraseEnd : lastBreak;
            lines.push_back(Measure(letters, begin, end));
            begin = end;
            used = Measure(letters, begin, i + 1).width;
        }
    }
    lines.push_back(Measure(letters, begin, letters.size()));
    return lines;
}

/// Shortens a line until it fits `width` with an ellipsis as its last letter.
void Abridge(Letters& letters, Line& line, float width) {
    const float ellipsis = Font::Shared().Advance(kEllipsis);
    if (line.end == line.begin)
        return;
    do {
        line.width -= Font::Shared().Advance(letters[--line.end].character);
    } while (line.end > line.begin && line.width + ellipsis > width);
    letters[line.end++].character = kEllipsis;
    line.width += ellipsis;
}

Vec2 Extent(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * kLineHeight};
}

/// Shrinks a wrapped text a little, to no less than `least`, when that spares it a last line of only a few
/// characters.
void AvoidStub(const Letters& letters, float width, float least, std::vector<Line>& lines, float& fontSize) {
    constexpr float kStubWidth = 3.5f;  // In font sizes.
    if (lines.back().width > kStubWidth)
        return;
    for (int shrink = 1; fontSize - static_cast<float>(shrink) >= least; ++shrink) {
        const float smaller = fontSize - static_cast<float>(shrink);
        if (std::vector<Line> fewer = BreakLines(letters, width / smaller); fewer.size() < lines.size()) {
            lines = std::move(fewer);
            fontSize = smaller;
            return;
        }
    }
}

/// Shrinks a wrapped text a little, to no less than `least`, when that spares each of its phrases a break:
/// see `CutsPhraseShort`.
void KeepPhrasesWhole(const Letters& letters, Vec2 box, float least, std::vector<Line>& lines,
                      float& fontSize) {
    const auto cuts = [&letters](const std::vector<Line>& broken) {
        return std::any_of(broken.begin() + 1, broken.end(),
                           [&letters](const Line& line) { return CutsPhraseShort(letters, line.begin); });
    };
    if (!cuts(lines))
        return;
    for (int shrink = 1; fontSize - static_cast<float>(shrink) >= least; ++shrink) {
        const float smaller = fontSize - static_cast<float>(shrink);
        std::vector<Line> whole = BreakLines(letters, box.x / smaller);
        const Vec2 extent = Extent(whole) * smaller;
        if (!cuts(whole) && extent.x <= box.x && extent.y <= box.y) {
            lines = std::move(whole);
            fontSize = smaller;
            return;
        }
    }
}

/// Lowers `fontSize` until the lines fit the box.
std::vector<Line> Fit(Letters& letters, const TextFormat& format, float& fontSize) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    const Vec2 box(format.box.x > 0 ? format.box.x : kNoLimit, format.box.y > 0 ? format.box.y : kNoLimit);
    std::vector<Line> lines;
    for (;; --fontSize) {
        lines = BreakLines(letters, format.wraps ? box.x / fontSize : kNoLimit);
        const Vec2 extent = Extent(lines) * fontSize;
        if (extent.x <= box.x && extent.y <= box.y) {
            if (format.wraps) {
                const float fits = fontSize;
                const auto least = [fits](float share) { return std::max(kSmallestFontSize, fits * share); };
                KeepPhrasesWhole(letters, box, least(kLeastShareForPhrases), lines, fontSize);
                AvoidStub(letters, box.x, least(kLeastShareForStub), lines, fontSize);
            }
            return lines;
        }
        if (fontSize <= kSmallestFontSize)
            break;
    }

    const Vec2 room = box / fontSize;
    if (Extent(lines).y > room.y && lines.size() > 1) {
        lines.resize(std::max<size_t>(1, static_cast<size_t>(room.y / kLineHeight)));
        Abridge(letters, lines.back(), room.x);
    }
    for (Line& line : lines) {
        if (line.width > room.x)
            Abridge(letters, line, room.x);
    }
    return lines;
}

bool IsControl(char32_t c) {
    return c < U' ' || (c >= U'\x7f' && c <= U'\x9f') || c == U'\u2028' || c == U'\u2029';
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string line;
    for (auto next = valid.begin(); next != valid.end();) {
        const char32_t character = utf8::unchecked::next(next);
        utf8::unchecked::append(IsControl(character) ? U' ' : character, std::back_inserter(line));
    }
    return line;
}

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    Letters letters = Decode(text, format.colorCodes);
    TextLayout layout{.fontSize = format.fontSize};
    const std::vector<Line> lines = Fit(letters, format, layout.fontSize);
    const Vec2 extent = Extent(lines);
    layout.size = extent * layout.fontSize;

    Vec2 pen(0, -kBaseline);
    for (const Line& line : lines) {
        pen.x = (extent.x - line.width) * format.alignment;
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.letters.push_back({letters[i].character, letters[i].color, pen * layout.fontSize});
            pen.x += Font::Shared().Advance(letters[i].character);
        }
        pen.y -= kLineHeight;
    }
    return layout;
}

}  // namespace engine
