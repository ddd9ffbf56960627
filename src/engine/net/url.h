#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A well-formed `http` or `https` address, with no IPv6 zone, which an origin has no name for.
class Url {
public:
    /// Reads an address, ignoring white space around it. Any other scheme, or none, gives nothing.
    static std::optional<Url> Parse(std::string_view text);

    /// The whole address, with spaces and bytes beyond ASCII escaped.
    const std::string& Text() const { return text; }

    /// The scheme, the host and the port if there is one, with no slash at the end.
    const std::string& Origin() const { return origin; }

    /// Whether the host is this machine.
    bool IsLoopback() const { return loopback; }

    /// Whether what is sent there is hidden from the network: it is encrypted, or never leaves the machine.
    bool IsPrivate() const { return loopback || origin.starts_with("https:"); }

private:
    Url() = default;

    static std::optional<Url> ReadOnce(std::string_view text);

    std::string text;
    std::string origin;
    bool loopback = false;
};

}  // namespace engine
