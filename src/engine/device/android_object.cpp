/*
 * Finds a method by its exact name and runs it, throwing `std::invalid_argument` when there is
 * none.
 */
#include "engine/device/android_object.h"

namespace engine {

AndroidValue AndroidObject::Call(const std::string& name, const AndroidArguments& arguments) const {
    const auto method = methods.find(name);
    if (method == methods.end())
        throw std::invalid_argument("no Android method " + name);
    return method->second(arguments);
}

}  // namespace engine
