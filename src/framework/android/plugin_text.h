#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Harrow::Android {

/// Lists cross the bridge as one text, with this between their entries.
inline constexpr char Split[] = "_";

/// A missing value leaves a separator of its own, and a value takes none while the text is still empty.
std::string JoinValues(const std::vector<std::optional<std::string>>& values);

/// The name by which the plug-in finds an object to answer to. Empty without an object.
std::string NameOf(engine::Ref<engine::Object> target);

}  // namespace Harrow::Android
