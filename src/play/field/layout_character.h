#pragma once

#include <optional>

#include "play/field/kind.h"

/// What one character of a stage's layout puts in its cell.
struct LayoutCharacter {
    enum class Role {
        None,
        Collectible,
        RandomBlank,   ///< A blank that takes a random colour in place of the shot's.
        RandomColor,   ///< Repainted after every turn.
        RandomBother,  ///< Another nuisance after every turn.
    };

    static constexpr char kEmpty = '-';

    Kind kind = Kind::Red;  ///< For a random cell, what it counts as until its first draw.
    Role role = Role::None;
    int stoneLife = 0;
    int timeLimit = 0;  ///< Turns until it acts; 0 for a bubble without a count.

    /// Nothing for an empty cell, which any character that is not known is too.
    static std::optional<LayoutCharacter> Decode(char character);
};
