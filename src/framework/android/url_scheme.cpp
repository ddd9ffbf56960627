#include "framework/android/url_scheme.h"

#include <fmt/core.h>

#include <cctype>

#include "framework/android/plugin_text.h"

namespace Harrow::Android {
namespace {

/// Unlike a form's escaping, this keeps an address's own punctuation, all but the "#" that would end it.
std::string Escape(std::string_view text) {
    constexpr std::string_view kKept = "-._~:/?[]@!$&'()*+,;=";
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((isascii(byte) && std::isalnum(byte)) || kKept.find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

void UrlScheme::Open(const std::string& url, const std::string& add, engine::Ref<engine::Object> target,
                     const std::string& methodName) {
    if (!url.empty())
        CallStatic("open", {url + Escape(add), NameOf(target), methodName});
}

}  // namespace Harrow::Android
