/*
 * Lays out a dialog around one video offer: the title and close button, places for the scene to
 * fill, a watch button and a hidden loading box. The button sends its click to the offer, and the
 * constructor hands the box to that same offer as its `loadWindow`.
 */
#include "scenes/video_dialog.h"

#include <utility>

namespace scenes {
namespace {

constexpr Vec2 kSize{430, 500};
constexpr Vec2 kCaptionPlace{0, -94};

void AddWatchButton(const Dialog& dialog, const VideoOffer& offer) {
    const Button watch(dialog, "Watch", Tone::Green, {0, dialog.Bottom() + 76}, {290, 80});
    watch.Face().AddSprite("Icon", "icon_video", {-92, 3});
    watch.Face().AddLabel("Label", Phrase{.jp = "動画を見る", .en = "Watch"}, {28, 3},
                          Cream(32, palette::kGreenDark).Within(170));
    watch.Breathes().Sends(offer, "OnClick");
}

/// It covers the caption, and leaves the buttons free: the player may have to tap again.
MessageWindow& AddLoadingBox(const Dialog& dialog) {
    // Starts hidden, because it lies on the caption's place.
    const Node box = dialog.AddPanel("Loading", 1).Hidden();
    box.AddSprite("Card", "row_highlight", kCaptionPlace, {dialog.InnerWidth(), 60});
    auto& window = box.Add<MessageWindow>();
    // Left-aligned from a fixed point, (0, -94) + (-56, 2) = (-56, -92).
    window.textMesh = box.AddLabel("Text", "Loading...", kCaptionPlace + Vec2(-56, 2), Ink(25).Left());
    return window;
}

}  // namespace

// The base is built before the members, so their initialisers can already add to the dialog and
// ask for InnerWidth().
VideoDialog::VideoDialog(Node parent, std::string name, const Phrase& title, VideoOffer& offer)
    : Dialog(parent, std::move(name), kSize),
      text(AddLabel("Text", "", {0, 172}, Ink(24).Within(InnerWidth() - 12))),
      prize(AddGroup("Prize", {0, 40})),
      caption(AddLabel("Caption", "", kCaptionPlace, SoftInk(24).Within(InnerWidth() - 40))) {
    AddTitle(title);
    AddCloseButton().Closes(*this);
    prize.AddSprite("Card", "row", {0, 0}, {InnerWidth(), 196});
    prize.AddSprite("Rays", "rays", {0, 0}, {196, 196}).color = palette::kGold;
    AddWatchButton(*this, offer);
    offer.loadWindow = AddLoadingBox(*this);
}

}  // namespace scenes
