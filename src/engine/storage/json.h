#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

/// Deeper than any file or reply of the game's, which nest a few levels.
constexpr int kDeepestJson = 64;

/// The document in `text`, or a discarded value when it is ill-formed or nests more than `kDeepestJson`
/// levels. The parser stops at the first level too deep, before it reads on: a text of nothing but brackets
/// would otherwise take seconds and gigabytes to hold whole, only to be thrown away.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
