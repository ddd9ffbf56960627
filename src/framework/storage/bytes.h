#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Binary data, where an overload must tell it from a text.
using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view data) {
    return {data.begin(), data.end()};
}

inline std::string_view ViewOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
