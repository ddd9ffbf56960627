#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

/// The play screen's gear menu: the gear turns, and a sound, a notification and a shop button fade in as they
/// slide out of it. The scene lays it out open.
class GearSetting : public engine::Component {
public:
    engine::Ref<engine::Sprite> GearSprite;

    // Each button has a parent of its own, which slides from its local origin to where the scene put it.
    engine::Ref<engine::Sprite> SoundSprite;
    engine::Ref<engine::Sprite> NotificationSprite;
    engine::Ref<engine::Sprite> ShopSprite;

    float alphaSpeed = 0.125f;           ///< The part of the motion that one step covers.
    engine::Ref<engine::Object> filter;  ///< Covers the screen behind the open menu.

    /// Opens the menu if it is closed and closes it if it is open. True when it is now open.
    bool Open();

    /// Folds the buttons away, but leaves the filter to whatever takes the menu's place.
    void Close() { openFlag = false; }

    void ToggleMute();
    void ToggleNotification();

    // Each brings its button's picture up to date.
    void InitMute();
    void InitNotification();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<GearSetting>& on);

private:
    struct Spoke {
        engine::Sprite& button;
        engine::Vec3& openPosition;

        engine::Transform& Holder() const { return button.object().Parent()->transform(); }
    };

    void Start() override;
    void Update() override;

    std::array<Spoke, 3> Spokes();

    /// From 0, which is closed, to 1.
    void Unfold(float amount);

    engine::Vec3 SoundSpritePos{0};
    engine::Vec3 NotificationSpritePos{0};
    engine::Vec3 ShopSpritePos{0};
    engine::Vec3 GearSpriteRot{0};
    bool openFlag = false;
};
