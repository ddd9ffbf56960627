/*
 * Makes readable names from the ABI's mangled ones, and falls back to the raw name when demangling
 * fails.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, so it must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Colons inside template arguments do not count: engine::Ref<engine::Object> becomes
    // Ref<engine::Object>.
    const size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace engine
