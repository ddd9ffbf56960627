/*
 * Keeps Android classes in a table by name and carries their answers back to scene objects.
 */
#include "engine/device/android_bridge.h"

#include "engine/device/application.h"
#include "engine/scene/object.h"

namespace engine {

void AndroidBridge::Register(const std::string& className, AndroidClass androidClass) {
    // Registering a name again replaces its class.
    Current().classes[className] = std::move(androidClass);
}

void AndroidBridge::SendMessage(std::string objectName, std::string message, std::string value) {
    if (objectName.empty())
        return;
    // The closure owns its strings because it outlives this call, and the object is looked up only
    // when it runs.
    Application::Post([name = std::move(objectName), message = std::move(message), value = std::move(value)] {
        Message{Object::Find(name), message}.Send(value);
    });
}

const AndroidClass& AndroidBridge::Find(const std::string& className) {
    const auto found = Current().classes.find(className);
    if (found == Current().classes.end())
        throw std::invalid_argument("no Android class " + className);
    return found->second;
}

}  // namespace engine
