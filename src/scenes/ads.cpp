/*
 * Creates the screens' ad slots, each an object with an AdController that is told to load. The
 * helpers build on one another: a plain slot, then one with a camera and a place on the screen,
 * then icons and rows of them. Placed ads and interstitials get their show flag here, while the
 * exit dialog and the ad behind the "More" button wait for a request. Two small components go on
 * working after the build: one follows the scenes for the banner, the other ties a button to its
 * slot.
 */
#include "scenes/ads.h"

#include <algorithm>
#include <array>

#include "engine/device/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/net/ad_table/json_manager.h"
#include "scenes/kit/button.h"
#include "screens/title/title_manager.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_manager.h"
#include "services/ads/banner_manager.h"

namespace scenes {
namespace {

using Harrow::AdSetting;
using Harrow::Android::Ad::AdController;
using Harrow::Android::Ad::AdManager;
using AdType = AdController::AdType;

constexpr float kIconSide = 56;
constexpr float kBannerHeight = 60;
constexpr int kBannerOrder = 5;  ///< Over the map's shaded edge, and under every window.

/// The scenes that keep the foot of the screen free.
constexpr std::array<std::string_view, 4> kBannerScenes{"StageSelect000", "Cage", "Ranking", "Record"};

/// Keeps the banner to the scenes that have room for it.
class BannerSwitch : public engine::Component {
public:
    explicit BannerSwitch(AdController& slot) : slot(slot) {}

private:
    // This runs on the banner's screen object and not on the slot's, so switching the slot off
    // does not stop the check that must bring it back.
    void Update() override {
        slot->camera = engine::Camera::Main();  // Each scene brings its own.
        slot->object().SetActive(std::ranges::count(kBannerScenes, engine::Scenes::LoadedName()) > 0);
    }

    engine::Ref<AdController> slot;
};

/// Offers a button for as long as a slot has an ad ready to show.
class AdOffer : public engine::Component {
public:
    AdOffer(AdController& slot, Node button) : slot(slot), button(button) {}

    static void Receivers(engine::ReceiverTable<AdOffer>& on) { on("ShowAd", &AdOffer::ShowAd); }

private:
    void Update() override { button->SetActive(slot->IsLoaded); }
    void ShowAd() { slot->Show(); }

    engine::Ref<AdController> slot;
    engine::Ref<engine::Object> button;
};

/// It loads whenever its object becomes active, and closes when that ends.
AdController& AddSlot(Node parent, std::string name, AdSetting setting, AdType type) {
    auto& slot = parent.AddGroup(std::move(name)).Add<AdController>();
    slot.adSetting = setting;
    slot.adType = type;
    slot.load = true;
    return slot;
}

AdController& AddPlacedSlot(Node parent, std::string name, AdSetting setting, AdType type, Vec2 at,
                            Vec2 size) {
    AdController& slot = AddSlot(parent, std::move(name), setting, type);
    // The area is a child whose position and scale tell the slot where the ad goes: an icon with a
    // side of 56 gives a scale of 56 by 56 by 1.
    const Node area = Node(slot.object()).AddGroup("Area", at);
    area.transform().SetScale({size, 1});
    slot.target = area;
    slot.camera = engine::FindFirst<engine::Camera>();
    slot.show = true;
    return slot;
}

Node AddIcon(Node parent, AdSetting setting, Vec2 at, float side = kIconSide) {
    return AddPlacedSlot(parent, "IconSlot", setting, AdType::Icon, at, Vec2(side)).object();
}

/// Centred on the screen.
void AddIconRow(Node parent, std::initializer_list<AdSetting> settings, float y, float pitch) {
    // The first icon stands half the row's span left of the centre. Three icons at a pitch of 72
    // stand at -72, 0 and 72. The exchange below uses the old x and leaves the next one behind.
    float x = -pitch * static_cast<float>(settings.size() - 1) / 2;
    for (const AdSetting setting : settings)
        AddIcon(parent, setting, {std::exchange(x, x + pitch), y});
}

void AddInterstitial(Node parent, AdSetting setting) {
    AddSlot(parent, "InterstitialSlot", setting, AdType::Interstitial).show = true;
}

void AddBanner() {
    const Node screen = Node::Screen("Banner");
    screen.Add<BannerManager>();
    // Positions count from the middle of the screen, so the strip's centre lies half its height
    // above the lower edge. On a design screen 800 high, y would be -370, and the strip would
    // reach from -400 to -340.
    AdController& slot = AddPlacedSlot(
        screen.AddPanel("Strip", kBannerOrder), "BannerSlot", AdSetting::Mediation, AdType::Banner,
        {0, (kBannerHeight - engine::kDesignScreen.y) / 2}, {engine::kDesignScreen.x, kBannerHeight});
    // Off until BannerSwitch has compared the scene's name, so that it does not show in a scene
    // without room for it.
    slot.object().SetActive(false);
    screen.Add<BannerSwitch>(slot);
}

}  // namespace

void AddAdResidents() {
    engine::Object& manager = engine::Object::Create("AdManager");
    manager.KeepAcrossScenes();
    manager.Add<Harrow::JsonManager>();
    manager.Add<AdManager>();
    AddBanner();
}

void AddTitleAds(Node ui) {
    const Node ads = ui.AddGroup("Ads");
    AddIconRow(ads, {AdSetting::TitleIcon1, AdSetting::TitleIcon2, AdSetting::TitleIcon3}, 392, 72);
    AddInterstitial(ads, AdSetting::TitleInterstitical);
}

AdController& AddExitDialog(Node ui, const TitleManager& title) {
    AdController& slot = AddSlot(ui, "ExitDialogSlot", AdSetting::ExitDialog, AdType::Dialog);
    slot.openUrl = true;

    // Yes goes to the game's own quit and not to the slot's, which would neither report nor save.
    const auto dialog = [&](const char* heading, const char* message, const char* yes, const char* no) {
        return AdController::AlertDialog{
            .title = heading,
            .message = message,
            .positiveButton = {.text = yes, .sceneObject = title.object(), .method = "Positive"},
            .neutralButton = {.sceneObject = slot.object(), .method = "Neutral"},
            .negativeButton = {.text = no}};
    };
    slot.alertDialogJapanese = dialog("ゲーム終了", "ゲームを終了しますか？", "はい", "いいえ");
    slot.alertDialogEnglish = dialog("Leaving?", "Quit the game?", "Yes", "No");
    return slot;
}

void AddModeSelectAds(Node ui) {
    constexpr float kRow = -386;
    const Node ads = ui.AddGroup("Ads");
    // The icons stand at -180 and 180 with a side of 56, so their inner edges are 152 from the
    // centre. The button reaches 110 to each side, which leaves a gap of 42.
    AddIconRow(ads, {AdSetting::ModeSelectIcon1, AdSetting::ModeSelectIcon2}, kRow, 360);

    const Button more(ads, "More", Tone::Blue, {0, kRow}, {220, 58});
    more.AddText(Phrase{.jp = "ほかのゲーム", .en = "More games"}, 22);
    AdController& slot = AddSlot(ads, "MoreSlot", AdSetting::ModeSelectMore, AdType::Interstitial);
    // The offer goes on the group and not on the button that it hides, and the click is sent to
    // that group's object. The button starts hidden, because the slot has nothing to show before
    // its ad has loaded.
    more.Sends(ads.Add<AdOffer>(slot, more.Hidden()), "ShowAd");
}

Node AddReadyAd(Node contents, Vec2 at) {
    constexpr float kSideBesideStart = 48;
    return AddIcon(contents, AdSetting::ReadyIcon, at, kSideBesideStart);
}

void AddResultAds(Node contents, float rowY) {
    using enum AdSetting;
    const Node ads = contents.AddGroup("Ads");
    AddIconRow(ads, {ResultIcon1, ResultIcon2, ResultIcon3, ResultIcon4}, rowY, 88);
    AddInterstitial(ads, ResultInterstitical);
}

}  // namespace scenes
