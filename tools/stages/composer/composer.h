#pragma once

#include <cstdint>
#include <string_view>

#include "stages/layout.h"

namespace stages {

/// What is asked of a composed stage. Its family and its specials follow from the course and the number
/// alone, so another attempt is another take on the same idea, until many have failed.
struct Brief {
    Course course = Course::Normal;
    int number = 1;
    uint64_t seed = 0;
    int attempt = 0;
    float heft = 0;  ///< From 0, short and gentle, to 1: more rows, smaller clusters, more nuisances.
};

/// A layout without faults, the same for the same brief.
Layout Compose(const Brief& brief);

/// Whether the player meets a layout character for the first time on this composed stage.
bool IntroducesKind(Course course, int number);

/// The name of the stage's shape or picture.
std::string_view FamilyOf(Course course, int number);

}  // namespace stages
