/*
 * Stores a list of texts as one joined string, with the separator in a second entry whose key
 * derives from the first. Loading cuts the string by the separator it was saved with, so callers
 * need not repeat it. A text must not contain the separator, since nothing escapes it.
 */
#include "framework/storage/prefs.h"

#include "engine/storage/prefs.h"
#include "framework/basic/debug.h"

namespace Harrowmere::Basic::Data {
namespace {

std::string SeparatorKey(std::string_view key) {
    return fmt::format("Separator_{}", key);
}

bool CheckKey(std::string_view key) {
    if (key.empty())
        Debug::Log("keyが設定されていません。");
    return !key.empty();
}

/// Empty texts at the front leave no trace.
std::string Join(const std::vector<std::string_view>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string_view text : texts) {
        // With "," as separator, the texts "", "a", "", "b" become "a,,b".
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 for ever, so the text then stays one part. "a,,b" gives
    // "a", "" and "b".
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

}  // namespace

std::string Prefs::SaveTexts(std::string_view key, std::string_view separator,
                             const std::vector<std::string_view>& texts) {
    if (!CheckKey(key))
        return {};
    if (texts.empty()) {
        Debug::Log("parameterが設定されていません。");
        return {};
    }
    // This is only logged: the texts are still stored, run together.
    if (separator.empty())
        Debug::Log("separatorが設定されていません。");

    std::string joined = Join(texts, separator);
    engine::Prefs::SetString(SeparatorKey(key), std::string(separator));
    engine::Prefs::SetString(key, joined);
    engine::Prefs::Save();
    return joined;
}

std::optional<std::vector<std::string>> Prefs::LoadTexts(std::string_view key) {
    if (!CheckKey(key))
        return std::nullopt;
    const std::string joined = engine::Prefs::GetString(key);
    // Texts that were all empty join to nothing, and so count as no data too.
    if (joined.empty()) {
        Debug::Log("保存データがありません。");
        return std::nullopt;
    }
    return Split(joined, SeparatorOf(key));
}

std::string Prefs::SeparatorOf(std::string_view key) {
    return engine::Prefs::GetString(SeparatorKey(key));
}

}  // namespace Harrowmere::Basic::Data
