#include "framework/legacy/text.h"

#include "framework/basic/string.h"

namespace UtilityOld {
namespace {

using Harrowmere::Basic::String;

bool AreSame(std::string_view a, std::string_view b, const std::locale* locale, CompareOptions options) {
    if (!locale || options == CompareOptions::Ordinal)
        return a == b;
    if (options == CompareOptions::OrdinalIgnoreCase)
        return String::CompareLikeSize(a, b);
    return std::use_facet<std::collate<char>>(*locale).compare(a.begin(), a.end(), b.begin(), b.end()) == 0;
}

std::string OpeningTag(std::string_view tag) {
    return String::Append("<", tag, ">");
}

std::string ClosingTag(std::string_view tag) {
    return String::Append("</", tag, ">");
}

}  // namespace

bool HasString(std::string_view target, std::string_view word) {
    return String::HasString(target, word);
}

std::optional<std::string> StringUnion(const std::optional<std::vector<std::string>>& text) {
    return text ? std::optional(String::Append(*text)) : std::nullopt;
}

std::string ReplaceText(std::string text,
                        const std::optional<std::vector<std::optional<std::string>>>& change) {
    constexpr int kEvery = -1;
    if (!change)
        return {};
    for (size_t i = 0; i < change->size(); ++i) {
        if (const std::optional<std::string>& element = (*change)[i])
            text = StringReplace(text, String::Append("#", i + 1), *element, kEvery);
    }
    return text;
}

std::string StringReplace(std::string_view input, std::string_view oldValue, std::string_view newValue,
                          int count, const std::locale* compInfo, CompareOptions compOptions) {
    std::string result;
    while (count != 0 && !oldValue.empty() && input.size() >= oldValue.size()) {
        if (AreSame(input.substr(0, oldValue.size()), oldValue, compInfo, compOptions)) {
            result += newValue;
            input.remove_prefix(oldValue.size());
            if (count > 0)
                --count;
        } else {
            result += input.front();
            input.remove_prefix(1);
        }
    }
    return result.append(input);
}

std::string StringReplace(std::string_view input, std::string_view oldValue, std::string_view newValue,
                          int count, bool ignoreCase) {
    return StringReplace(input, oldValue, newValue, count, &std::locale::classic(),
                         ignoreCase ? CompareOptions::OrdinalIgnoreCase : CompareOptions::Ordinal);
}

std::optional<std::vector<std::string>> GetTagString(std::string_view text, std::string_view tag) {
    if (text.empty() || tag.empty())
        return std::nullopt;
    const std::string opening = OpeningTag(tag);
    const std::string closing = ClosingTag(tag);

    std::vector<std::string> found;
    for (size_t start; (start = text.find(opening)) != std::string_view::npos;) {
        text.remove_prefix(start + opening.size());
        const size_t end = text.find(closing);
        if (end == std::string_view::npos)
            break;
        found.emplace_back(text.substr(0, end));
        text.remove_prefix(end + closing.size());
    }
    return found;
}

std::optional<std::vector<std::string>> GetTagStringHas(std::string_view text, std::string_view tag) {
    std::optional<std::vector<std::string>> found = GetTagString(text, tag);
    if (found) {
        for (std::string& element : *found)
            element.insert(0, OpeningTag(tag)).append(ClosingTag(tag));
    }
    return found;
}

}  // namespace UtilityOld
