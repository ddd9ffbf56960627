#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/storage/text.h"

namespace engine {
namespace {

/// One part of a parsed address, or empty text when the address lacks it.
std::string Part(CURLU* parsed, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    curl_url_get(parsed, part, &text, flags);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsLoopbackHost(const std::string& host) {
    if (in_addr address; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // Read twice, as an address is read anew on its way to the host: what was an escape may then read
    // otherwise, as http:/%31 reads as http://1/, and that as http://0.0.0.1/.
    const std::optional<Url> once = ReadOnce(text);
    return once ? ReadOnce(once->text) : std::nullopt;
}

std::optional<Url> Url::ReadOnce(std::string_view text) {
    const std::string trimmed(Trimmed(text));
    if (trimmed.find('\0') != std::string::npos)
        return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, trimmed.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE))
        return std::nullopt;

    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    // The web has no name for an IPv6 zone, such as the %25eth0 of [fe80::1%25eth0], and setting the host
    // back below would drop it, and so send the game to another address without a word.
    if (!Part(parsed.get(), CURLUPART_ZONEID).empty())
        return std::nullopt;

    // One origin has one name, as the web reads it: the host in lower case, and no port that is the scheme's
    // own. Set back, so that the whole address agrees.
    std::string host = Part(parsed.get(), CURLUPART_HOST);
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The host comes with its escapes undone, and one that then holds a % names no host that an address can:
    // game%25.example would be kept as game%.example, and the game would send to the one and name the other.
    if (host.find('%') != std::string::npos)
        return std::nullopt;
    const std::string port = Part(parsed.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
    if (curl_url_set(parsed.get(), CURLUPART_HOST, host.c_str(), 0) ||
        curl_url_set(parsed.get(), CURLUPART_PORT, port.empty() ? nullptr : port.c_str(), 0))
        return std::nullopt;
    Url url;
    url.text = Part(parsed.get(), CURLUPART_URL);
    url.origin = fmt::format("{}://{}{}{}", scheme, host, port.empty() ? "" : ":", port);
    url.loopback = IsLoopbackHost(host);
    return url;
}

}  // namespace engine
