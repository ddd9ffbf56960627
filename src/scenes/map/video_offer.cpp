/*
 * Builds the offer of a life for a video: a button on the map, the window that it opens, and the
 * window that shows the life won. One VideoAdsButton on the hud panel holds the pointers to all
 * three. The offer window must be built before the button, which dereferences video.infoWindow to
 * open it.
 */
#include "engine/widgets/panel.h"
#include "scenes/kit/entrance.h"
#include "scenes/map/map_parts.h"
#include "scenes/video_dialog.h"
#include "services/ads/video/video_ads_button.h"

namespace scenes::map {
namespace {

constexpr Phrase kOneLife{.jp = "ライフ +1", .en = "+1 Life"};

void AddVideoButton(Node hud, VideoAdsButton& video) {
    const Button button(hud, "Video", {192, 92}, {84, 84});
    button.Face().AddSprite("Sprite", "video_button");
    Node(button.Face().AddSprite("Heart", "life", {25, 28}, {30, 27.5f}).object()).Breathe(0.12f);
    button.Face().AddLabel("Label", kOneLife, {0, -24}, Cream(15, palette::kRedDark).Within(66));
    // The button starts hidden, and buttonObject is the handle for showing it.
    video.buttonObject = button.Opens(*video.infoWindow).Reports(kPage).Hidden();
}

void AddOfferWindow(Node ui, VideoAdsButton& video) {
    const VideoDialog dialog(ui, "VideoWindow", kOneLife, video);
    video.infoWindow = dialog.Window();
    video.infoLabel = dialog.text;
    video.restNumLabel = dialog.caption;

    dialog.prize.AddSprite("Socket", "heart_gauge_frame");
    video.heartSprite = dialog.prize.AddSprite("Gauge", "heart_gauge");
    // The gauge is filled sideways and starts at nothing, so at first only its socket can be seen.
    video.heartSprite->fill = engine::Sprite::Fill::Horizontal;
    video.heartSprite->fillAmount = 0;

    video.animationFilter = dialog.AddBlocker("Filling").Hidden();
    // A panel of its own raises the blocker to order 100, above the window that it belongs to.
    video.animationFilter->Add<engine::Panel>(kFilter);
}

void AddGrantedWindow(Node ui, VideoAdsButton& video) {
    constexpr Vec2 kPrize{0, 56};
    // At kUnlock the window lies over the ready window, 20, and the purse, 24.
    const Dialog dialog(ui, "LifeWindow", {400, 420}, kUnlock);
    video.getItemWindow = dialog.Window();
    dialog.AddTitle(kOneLife);

    AddRays(dialog, kPrize, 220, palette::kGold);
    video.getItemSprite = dialog.AddSprite("Item", "life", kPrize, {96, 88});
    const Node item = video.getItemSprite->object();
    item.Breathe(0.08f);
    dialog.AddGroup("Chime").Add<Entrance>().sound = dialog.AddSound("Sound", "purchase");

    dialog.AddLabel("Text", Phrase{.jp = "ライフを1つゲット！", .en = "You got a life!"}, {0, -72},
                    Ink(27).Within(dialog.InnerWidth()));
    dialog.AddAnswer("OK", Tone::Green, "logo_21", Dialog::Slot::Centre).Closes(dialog);
}

}  // namespace

void AddVideoOffer(Node ui) {
    const Node hud = ui.AddPanel("VideoHud", kButtons);
    auto& video = hud.Add<VideoAdsButton>();
    AddOfferWindow(ui, video);
    AddGrantedWindow(ui, video);
    AddVideoButton(hud, video);
}

}  // namespace scenes::map
