#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace host {

/// A box that belongs to the system, and looks it: plain, and over all that the game shows. It outlives a
/// change of scene, and until it closes the game gets neither touches nor keys.
class SystemBox : public engine::Component {
public:
    /// A button. A tap closes the box and then runs the action, if there is one.
    struct Choice {
        std::string name;  ///< Of its object.
        std::string text;
        std::function<void()> action;
        bool isMain = false;
    };

    /// From top to bottom. What is left empty takes no room.
    struct Content {
        std::string title;
        std::string message;
        float pictureHeight = 0;  ///< Room for what the caller puts into `Picture`.
        bool busy = false;        ///< Shows a spinner.
        std::vector<Choice> choices;
        bool stacked = false;  ///< The choices go one below another, as more than two always do.

        bool cancellable = true;  ///< The back key, or a tap beside the box, closes it and runs `onCancel`.
        std::function<void()> onCancel;
    };

    static constexpr float kInnerWidth = 372;

    /// Shows a new box, over any that is already open. `name` is its top-level object's.
    static SystemBox& Open(std::string name, const Content& content);

    /// The middle of the room that was kept for a picture.
    engine::Object& Picture() const { return *picture; }

    /// Takes it away at the end of the step, and runs nothing.
    void Close() { object().Destroy(); }

private:
    void Update() override;

    /// Closes the box and runs the action. It does so only once, if a tap and a key come in the same step.
    std::function<void()> Answer(std::function<void()> action);

    engine::Ref<engine::Object> picture;
    std::function<void()> cancel;
    bool answered = false;
};

}  // namespace host
