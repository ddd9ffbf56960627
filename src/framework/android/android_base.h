#pragma once

#include <optional>
#include <string>

#include "engine/device/android_bridge.h"
#include "engine/device/application.h"
#include "framework/basic/singleton.h"

namespace Harrow::Android {

/// The base of a component that stands for one class of the Android plug-in. Nothing here throws: without
/// the component, the class or the method, a call is dropped and gives its fallback.
template <class T>
class AndroidBase : public Singleton<T> {
public:
    /// The Android class's fully qualified name.
    virtual std::string ClassName() const = 0;

    /// Whether the plug-in is left alone, as it is on any other platform.
    static bool Skip() { return !engine::Application::IsAndroid(); }

    /// The plug-in object and the class handle, or null while they have not been made.
    static const engine::AndroidObject* AJO() { return Peek(&AndroidBase::ajo); }
    static const engine::AndroidObject* AJC() { return Peek(&AndroidBase::ajc); }

    /// Each makes its own on first use, and tries again after a failure.
    static bool ExistJavaObject() { return Ensure(&AndroidBase::ajo, engine::AndroidBridge::NewObject); }
    static bool ExistJavaClass() { return Ensure(&AndroidBase::ajc, engine::AndroidBridge::ClassHandle); }

    template <class Result = std::monostate>
    static Result Call(const std::string& methodName, const engine::AndroidArguments& args = {},
                       Result fallback = {}) {
        return ExistJavaObject() ? Try(*AJO(), methodName, args, fallback) : fallback;
    }

    template <class Result = std::monostate>
    static Result CallStatic(const std::string& methodName, const engine::AndroidArguments& args = {},
                             Result fallback = {}) {
        return ExistJavaClass() ? Try(*AJC(), methodName, args, fallback) : fallback;
    }

private:
    using Slot = std::optional<engine::AndroidObject> AndroidBase::*;

    static const engine::AndroidObject* Peek(Slot slot) {
        const AndroidBase* self = Singleton<T>::Instance();
        return self && self->*slot ? &*(self->*slot) : nullptr;
    }

    static bool Ensure(Slot slot, engine::AndroidObject (*make)(const std::string&)) {
        AndroidBase* self = Singleton<T>::Instance();
        if (!self || Skip())
            return false;
        try {
            if (!(self->*slot))
                self->*slot = make(self->ClassName());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    template <class Result>
    static Result Try(const engine::AndroidObject& target, const std::string& methodName,
                      const engine::AndroidArguments& args, const Result& fallback) {
        try {
            return std::get<Result>(target.Call(methodName, args));
        } catch (const std::exception&) {
            return fallback;
        }
    }

    std::optional<engine::AndroidObject> ajo;
    std::optional<engine::AndroidObject> ajc;
};

}  // namespace Harrow::Android
