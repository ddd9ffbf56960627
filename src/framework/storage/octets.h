#pragma once

#include <string>
#include <string_view>

/// A string's bytes as OpenSSL takes them.
inline const unsigned char* Octets(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Octets(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
