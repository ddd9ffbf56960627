#pragma once

#include <stdexcept>

namespace engine {

/// The base of an engine part of which one lives at a time, owned by the `Runtime` and reached from anywhere.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() {
        if (!live)
            throw std::logic_error("the engine is not running");
        return *static_cast<T*>(live);
    }

protected:
    Service() {
        if (live)
            throw std::logic_error("the engine is already running");
        live = this;
    }
    ~Service() { live = nullptr; }

private:
    static inline Service* live = nullptr;
};

}  // namespace engine
