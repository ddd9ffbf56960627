/*
 * Unfolds and folds a settings menu a few steps at a time, and checks that its entries' fade,
 * position and gear angle keep in proportion. The fixture builds the menu with round numbers, so
 * that each step moves it by a quarter. A second test covers the sprite names for switches and
 * language.
 */
#include "core/settings/gear_setting.h"

#include "core/main_manager.h"
#include "engine/storage/prefs.h"
#include "scenes/kit/node.h"
#include "support/play.h"

namespace {

class GearMenu : public support::Play {
protected:
    void SetUp() override {
        Start();
        const scenes::Node menu = scenes::Node::Screen("Gear");
        gear = menu.Add<GearSetting>();
        gear->alphaSpeed = 0.25f;
        gear->filter = menu.AddDimmer("Filter").Hidden();
        gear->GearSprite = menu.AddSprite("Gear", "icon_gear");
        // Angle and positions are set before the first step, and are the fully unfolded ones that
        // ExpectUnfolded scales down.
        gear->GearSprite->transform().SetAngles({0, 0, 120});
        gear->SoundSprite = menu.AddGroup("Sound", {0, 100}).AddSprite("Button", "");
        gear->NotificationSprite = menu.AddGroup("Notification", {0, 200}).AddSprite("Button", "");
        gear->ShopSprite = menu.AddGroup("Shop", {0, 300}).AddSprite("Button", "menu_shop");
        game->Step();
    }

    // Takes an amount from 0 to 1 and measures the shop entry and the gear. For 0.75 it expects
    // alpha 0.75, height 225 and angle 90.
    void ExpectUnfolded(float amount) {
        const engine::Object& shop = gear->ShopSprite->object();
        EXPECT_EQ(shop.IsActive(), amount > 0);
        EXPECT_FLOAT_EQ(gear->ShopSprite->Alpha(), amount);
        EXPECT_FLOAT_EQ(shop.Parent()->transform().Position().y, 300 * amount);
        EXPECT_FLOAT_EQ(gear->GearSprite->transform().Angles().z, 120 * amount);
    }

    engine::Ref<GearSetting> gear;
};

TEST_F(GearMenu, FansOutAndTurnsBackFromWhereverItIs) {
    ExpectUnfolded(0);
    EXPECT_TRUE(gear->Open());
    EXPECT_TRUE(gear->filter->IsActive());
    game->Step(4);
    ExpectUnfolded(1);

    EXPECT_FALSE(gear->Open());
    EXPECT_FALSE(gear->filter->IsActive());
    // Two steps back from 1 leave 0.5, and one step forward gives 0.75. Starting again from either
    // end would give another amount.
    game->Step(2);
    gear->Open();
    game->Step();
    ExpectUnfolded(0.75f);

    gear->Close();
    game->Step(3);
    ExpectUnfolded(0);
    EXPECT_TRUE(gear->filter->IsActive());
}

TEST_F(GearMenu, ShowsEachSwitchInTheButtonLanguage) {
    EXPECT_EQ(gear->SoundSprite->Name(), "menu_sound_on");
    EXPECT_EQ(gear->NotificationSprite->Name(), "menu_life_on");

    // The names change to the Japanese ones as the switches are next toggled.
    engine::Prefs::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageJapanese);
    gear->ToggleMute();
    gear->ToggleNotification();
    EXPECT_EQ(gear->SoundSprite->Name(), "menu_sound_off_jp");
    EXPECT_EQ(gear->NotificationSprite->Name(), "menu_life_off_jp");
    EXPECT_FALSE(MainManager::bgm->IsPlaying());
}

}  // namespace
