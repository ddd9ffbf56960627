#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Checks what a scene's builder left to names and handles, where the compiler cannot. Each component
/// reports its own in `Component::Describe`.
class Wiring {
public:
    /// One line for each mistake in the loaded scene, inactive objects included.
    static std::vector<std::string> CheckScene();

    /// References that the scene must have set.
    template <class... Handles>
    void Needs(const Handles&... handles) {
        int position = 0;
        (Need(handles, ++position), ...);
    }

    /// A named message that the component may send. Neither a target nor a name means none is wired.
    void Sends(const Ref<Object>& target, std::string_view message);
    void Sends(const Message& message) { Sends(message.target, message.name); }

    /// A mistake of any other kind.
    void Report(const std::string& mistake);

private:
    void Need(const Handle& handle, int position);

    const Component* subject = nullptr;
    std::vector<std::string> mistakes;
};

}  // namespace engine
