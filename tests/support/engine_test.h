#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/log.h"
#include "engine/runtime.h"

namespace support {

/// A silent engine with an empty scene. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    EngineTest() { engine::Log::ClearFaults(); }
    void TearDown() override { EXPECT_EQ(TakeFaults(), Lines{}); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            runtime.Step();
    }

    /// What has been noted since the last call.
    Lines TakeNotes() { return std::exchange(notes, {}); }

    static Lines TakeFaults() {
        Lines faults = engine::Log::Faults();
        engine::Log::ClearFaults();
        return faults;
    }

    /// Notes the messages and contacts that reach its object, as "name:what".
    class Listener : public engine::Component {
    public:
        std::function<void()> then;  ///< Runs after each note.

        explicit Listener(Lines& notes) : notes(notes) {}

        static void Receivers(engine::ReceiverTable<Listener>& on) {
            on("Done", &Listener::Done);
            on("Say", &Listener::Note);
            on("OnPress", &Listener::OnPress);
            on("OnClick", &Listener::OnClick);
        }

    private:
        void Note(const std::string& what) {
            notes.push_back(object().name + ":" + what);
            if (then)
                then();
        }
        void Done() { Note("done"); }
        void OnPress(bool down) { Note(down ? "down" : "up"); }
        void OnClick() { Note("click"); }
        void OnContact(engine::Collider& other) override { Note("contact " + other.object().name); }
        void OnTrigger(engine::Collider& other) override { Note("trigger " + other.object().name); }

        Lines& notes;
    };

    /// A new object with a `Listener`.
    engine::Object& Listening(std::string name, engine::Object* parent = nullptr, engine::Vec2 at = {0, 0}) {
        engine::Object& object = engine::Object::Create(std::move(name), parent);
        object.transform().MoveTo(at);
        object.Add<Listener>(notes);
        return object;
    }

    Lines notes;  // Before the runtime, whose last hooks still write to it.
    engine::Runtime runtime;
};

}  // namespace support
