#include "framework/net/secrets.h"

#include <algorithm>

namespace Secrets {
namespace {

constexpr std::string_view kKeys[] = {"device_id", "deviceId", "generateId",
                                      "receipt",   "payload",  "transactionId"};
constexpr std::string_view kMask = "***";

bool IsSecret(std::string_view key) {
    return std::ranges::count(kKeys, key) > 0;
}

/// The length of the quoted string or the bare value that a non-empty `text` begins with.
size_t TokenLength(std::string_view text) {
    if (text.front() != '"')
        return std::min(text.find_first_of(",}"), text.size());
    size_t end = 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

}  // namespace

std::string MaskField(std::string_view key, const std::string& value) {
    return IsSecret(key) && !value.empty() ? std::string(kMask) : value;
}

std::string MaskReply(std::string_view text) {
    std::string masked;
    const auto keep = [&](size_t length) {
        const std::string_view kept = text.substr(0, length);
        masked += kept;
        text.remove_prefix(kept.size());
        return kept;
    };

    for (keep(text.find('"')); !text.empty(); keep(text.find('"'))) {
        const std::string_view quoted = keep(TokenLength(text));
        const std::string_view gap = keep(text.find_first_not_of(": \t\r\n"));
        const bool isKey = gap.find(':') != std::string_view::npos;
        if (isKey && !text.empty() && IsSecret(quoted.substr(1, quoted.size() - 2))) {
            masked += kMask;
            text.remove_prefix(TokenLength(text));
        }
    }
    return masked;
}

}  // namespace Secrets
