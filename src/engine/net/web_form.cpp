/*
 * Turns key and value pairs into a form body, letting curl do the percent-escaping and then
 * swapping its "%20" for "+".
 */
#include "engine/net/web_form.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace engine {

std::string UrlEncode(std::string_view text) {
    // To curl, a length of zero means "measure it yourself".
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw std::bad_alloc();

    constexpr std::string_view kSpace = "%20";
    std::string encoded = escaped.get();
    // A "+" in the input is already "%2B" here, so the two stay distinct: "a b+c" becomes
    // "a%20b%2Bc", then "a+b%2Bc".
    for (size_t at = encoded.find(kSpace); at != std::string::npos; at = encoded.find(kSpace, at))
        encoded.replace(at, kSpace.size(), "+");
    return encoded;
}

void WebForm::Add(std::string key, std::string value) {
    fields.emplace_back(std::move(key), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [key, value] : fields) {
        // Even an empty key and value add "=", so the body is empty only before the first field.
        if (!body.empty())
            body += '&';
        body += UrlEncode(key) + '=' + UrlEncode(value);
    }
    return body;
}

}  // namespace engine
