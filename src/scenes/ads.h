#pragma once

#include "scenes/kit/node.h"

class TitleManager;

namespace Harrow::Android::Ad {
class AdController;
}

// Where ads may appear. A slot shows nothing of its own, so each screen is complete without them.
namespace scenes {

/// The ad manager and the banner, which last for the whole run.
void AddAdResidents();

/// Three icons and an interstitial.
void AddTitleAds(Node ui);

/// It is loaded at once, and waits to be shown.
Harrow::Android::Ad::AdController& AddExitDialog(Node ui, const TitleManager& title);

/// Two icons and the "More" button, in the strip that the banner has on the other menus.
void AddModeSelectAds(Node ui);

// An ad is placed once, as it loads. These go into a group that is active only while its window stands still.

Node AddReadyAd(Node contents, Vec2 at);

/// A row of four icons, and an interstitial.
void AddResultAds(Node contents, float rowY);

}  // namespace scenes
