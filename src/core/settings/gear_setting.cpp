/*
 * Folds three buttons in and out of the gear with a single amount from 0 to 1. `Open` and `Close`
 * only flip the target; `Update` moves the amount towards it and `Unfold` applies it to alpha,
 * position and the gear's angle alike.
 */
#include "core/settings/gear_setting.h"

#include <algorithm>

#include "core/language.h"
#include "core/settings/switches.h"
#include "engine/scene/wiring.h"

void GearSetting::Receivers(engine::ReceiverTable<GearSetting>& on) {
    on("Open", &GearSetting::Open);
    on("Close", &GearSetting::Close);
    on("ToggleMute", &GearSetting::ToggleMute);
    on("ToggleNotification", &GearSetting::ToggleNotification);
    on("InitMute", &GearSetting::InitMute);
    on("InitNotification", &GearSetting::InitNotification);
}

void GearSetting::Describe(engine::Wiring& wiring) const {
    wiring.Needs(GearSprite, SoundSprite, NotificationSprite, ShopSprite, filter);
}

void GearSetting::Start() {
    openFlag = false;
    // The open layout is read from the scene before `Unfold(0)` moves everything to the closed
    // pose; the other way round, the open positions would be lost.
    for (const Spoke& spoke : Spokes())
        spoke.openPosition = spoke.Holder().Position();
    GearSpriteRot = GearSprite->transform().Angles();
    Unfold(0);
    InitMute();
    InitNotification();
}

void GearSetting::Update() {
    // The sound button's alpha doubles as the progress of the motion, so a menu reversed halfway
    // turns back from where it is. At 0.125 a step, a full run takes 8 updates.
    const float amount = SoundSprite->Alpha();
    Unfold(std::clamp(amount + (openFlag ? alphaSpeed : -alphaSpeed), 0.0f, 1.0f));
}

bool GearSetting::Open() {
    openFlag = !openFlag;
    // Only opening activates the buttons; on closing they stay active until `Unfold` reaches 0, so
    // that the fade can be seen.
    if (openFlag) {
        for (const Spoke& spoke : Spokes())
            spoke.button.object().SetActive(true);
    }
    filter->SetActive(openFlag);
    return openFlag;
}

void GearSetting::ToggleMute() {
    switches::ToggleMusic();
    InitMute();
}

void GearSetting::ToggleNotification() {
    switches::ToggleNotification();
    InitNotification();
}

void GearSetting::InitMute() {
    SoundSprite->SetName(CaptionSprite(switches::IsMusicOn() ? "menu_sound_on" : "menu_sound_off"));
}

void GearSetting::InitNotification() {
    NotificationSprite->SetName(
        CaptionSprite(switches::IsNotificationOn() ? "menu_life_on" : "menu_life_off"));
}

// Each spoke refers to the member that keeps its open position, so `Start` stores through these
// temporary objects.
std::array<GearSetting::Spoke, 3> GearSetting::Spokes() {
    return {{{*SoundSprite, SoundSpritePos},
             {*NotificationSprite, NotificationSpritePos},
             {*ShopSprite, ShopSpritePos}}};
}

void GearSetting::Unfold(float amount) {
    for (const Spoke& spoke : Spokes()) {
        spoke.button.SetAlpha(amount);
        spoke.Holder().SetPosition(amount * spoke.openPosition);
        if (amount == 0)
            spoke.button.object().SetActive(false);
    }
    GearSprite->transform().SetAngles(amount * GearSpriteRot);
}
