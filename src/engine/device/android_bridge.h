#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device/android_object.h"
#include "engine/device/service.h"

namespace engine {

/// A class on the far side of the bridge.
struct AndroidClass {
    AndroidObject statics;
    std::function<AndroidObject()> construct = [] { return AndroidObject(); };
};

/// The way to the Android classes that the host provides, by their fully qualified names, and the way back.
class AndroidBridge : public Service<AndroidBridge> {
public:
    static void Register(const std::string& className, AndroidClass androidClass);

    /// Each throws when no class has that name.
    static AndroidObject NewObject(const std::string& className) { return Find(className).construct(); }
    static AndroidObject ClassHandle(const std::string& className) { return Find(className).statics; }

    /// How a class answers: in the next step, the active object of that name is sent the message.
    static void SendMessage(std::string objectName, std::string message, std::string value = {});

private:
    static const AndroidClass& Find(const std::string& className);

    std::map<std::string, AndroidClass> classes;
};

}  // namespace engine
