#pragma once

#include <optional>
#include <string_view>

#include "core/language.h"

/// What stands in place of a present that this version of the game does not know.
inline constexpr Phrase kVersionNotSupported{.jp = "バージョン未対応", .en = "Version not supported"};

/// The sprite of a present's type, which is a `BuyButton::Category` code. Nothing for an unknown type.
std::optional<std::string_view> PresentIcon(int type);

/// Puts `volume` of a present into the record, and does nothing for an unknown type or a `volume` below 1. A
/// present of stages gives each of them `stars`, and shows their map.
void GrantPresent(int type, int volume, int stars);
