#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/sprite.h"
#include "play/field/hex_grid.h"
#include "play/field/kind.h"

class BubbleManager;

/// One bubble of the field: the one that rests in a cell, the double that plays that cell's burst or fall,
/// one of the launcher's three, or a dot of the guide. Its tweens move its sprite, never its object.
class Bubble : public engine::Component {
public:
    enum class Status { Wait, Swap, Shot, Fall };

    /// How a marked bubble leaves.
    enum class Release { Normal, Fall, Stone, Colorful, ColorfulFall };

    /// A set of looks for the kinds.
    struct Attribute {
        std::vector<std::string> spriteNames;
        std::vector<engine::ParticleMaterial> particleMaterialList;
        bool releasePossible = true;
        int autoCreateProbability = 0;  ///< One in this many, for `TypeRandom`; 0 is never.
    };

    static constexpr float bubbleReleaseTime = 0.2f;
    static constexpr float bubbleFallTime = 3;
    static constexpr float bubbleSwapTime = 0.5f;

    // Set on the template, by the scene.
    engine::Ref<BubbleManager> bubbleManager;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Sprite> diamondSprite;  ///< The overlay: a collectible, the random marker or a count.
    engine::Ref<engine::CircleCollider> collider;

    int indexX = -1;  ///< Its cell; -1 outside the grid.
    int indexY = -1;
    int type = 0;  ///< Which of the field's attributes it uses.
    Kind bubbleColor = Kind::Red;
    Status status = Status::Wait;
    engine::Ref<engine::AudioSource> fallSound;  ///< A double's bounce on the floor.
    bool soundFlag = false;                      ///< It may play its sounds.

    // What it is besides its kind.
    bool diamondFlag = false;  ///< It carries a collectible.
    bool randomFlag = false;   ///< A blank that takes a random colour.
    bool randomBaseFlag = false;
    bool randomBotherFlag = false;
    int stoneLife = 0;
    int timeLimit = 0;

    // Where the shot will touch it, according to the guide.
    bool isRight = false;
    bool isSameLine = false;

    // The marks of one turn.
    bool checkFlag = false;       ///< Visited by the walk under way.
    bool sameColorFlag = false;   ///< In the group; during the support test, held.
    bool breakCheckFlag = false;  ///< A burst has already had its effect on it.
    bool releaseFlag = false;     ///< It leaves when the turn is resolved.
    Release releaseType = Release::Normal;

    Cell cell() const { return {indexX, indexY}; }
    engine::Vec2 Position() const { return transform().Position(); }

    bool IsShown() const { return object().IsActive(); }
    void SetShown(bool shown) { object().SetActive(shown); }

    /// Shown, and not yet marked to leave.
    bool IsStanding() const { return IsShown() && !releaseFlag; }

    void ChangeBubbleColor(Kind color);
    void SetType(int attribute);
    void TypeRandom();

    /// For a stone: its cracked look, once it has one hit left.
    void ShowCracks();

    void ShowCollectible();
    void ShowRandomMarker();
    void ShowCount();
    void HideOverlay();
    void deleteDiamond() { diamondSprite->Destroy(); }

    /// Ends any motion, and puts its sprite and overlay back as the template has them.
    void Rest();

    /// Sets the shot flying, in the field's units a second.
    void Launch(engine::Vec2 velocity);

    void ReleaseTweenStart();
    void FallTweenStart();
    void SwapTweenStart(float x, float y);
    void SwapTweenStop();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Bubble>& on);

private:
    void Update() override;
    void AfterUpdate() override;
    void OnContact(engine::Collider& other) override;
    void OnTrigger(engine::Collider& other) override;

    void ReleaseTweenEnd();
    void FallTweenEnd();
    void ShowOverlay(std::string_view name, float scale = 1, engine::Vec2 place = {0, 0});
    void Fly();
    void Halt();
    bool IsMoving() const { return posMoveX != 0 || posMoveY != 0; }
    bool IsAudible() const;

    float posMoveX = 0;
    float posMoveY = 0;
    engine::Ref<Bubble> collBubble;  ///< What the shot has touched in this step.
};
