#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace UtilityOld {

/// Marks its object with a word that `GetGlobalTagChildren` can search for.
class ObjectTag : public engine::Component {
public:
    std::string tag;

    explicit ObjectTag(std::string tag) : tag(std::move(tag)) {}
};

}  // namespace UtilityOld
