#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

namespace Harrow {

/// Plays numbered pictures on a sprite: one named pattern, or all of them in order. A pattern that neither
/// repeats nor has another to follow it holds its last frame.
class WidgetSpriteAnimation : public engine::Component {
public:
    struct Pattern {
        std::string patternName{};
        std::string spriteName{};  ///< A frame's name is this and its number, counted from 1.
        int animationCount = 0;    ///< The number of frames.
        float animationSpeed = 0;  ///< Seconds per frame.
        bool roop = false;
        engine::Ref<engine::Object> finishSceneObject{};
        std::string finishMessage{};  ///< Sent when it hands over to the next pattern of the list.

        void SendFinish() const { engine::Message{finishSceneObject, finishMessage}.Send(); }
    };

    std::string initAnimation;  ///< The pattern to begin with.
    bool play = false;
    bool order = false;  ///< Plays the patterns one after another.
    bool roop = false;   ///< Starts an ordered run over after its last pattern.
    std::vector<Pattern> patternList;
    engine::Ref<engine::Sprite> sprite;

    // Told when an ordered run ends.
    engine::Ref<engine::Object> finishSceneObject;
    std::string finishMessage;
    std::function<void()> finish;

    /// Returns the pattern's index. An unknown name changes nothing, and gives 0.
    int ChangeAnimation(std::string_view name);
    void ChangeAnimation(int index);

    void Play();
    void Pause() { pause = true; }

    /// Rewinds the pattern. The picture stays until the next change of frame.
    void Stop();

    /// Moves the timer to anywhere within a frame, so that copies do not change frames together.
    void SetRandomAnimationSpeed();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<WidgetSpriteAnimation>& on);

private:
    void Start() override;
    void Update() override;

    const Pattern& Current() const { return patternList.at(currentPattern.value()); }
    void EndPattern();
    void ShowFrame();

    int animationCount = 0;    ///< The current frame, counted from 0.
    float animationSpeed = 0;  ///< Seconds since the frame changed.
    bool stop = false;
    bool pause = false;
    std::optional<int> currentPattern;
    int orderCount = 0;
};

}  // namespace Harrow
