#pragma once

#include "play/stage/play_manager.h"
#include "play/stage/time_gauge.h"
#include "scenes/kit/button.h"

/// What every play scene has over its field.
namespace scenes {

/// The panel order of a play scene's HUD: over the field, and under every window.
inline constexpr int kHudOrder = 2;

/// A window's way to play again and its way out. The scene says where they lead.
struct Exits {
    Button retry;
    Button back;
};

/// A dark pill with a small heading over a number. It gives the number's label.
engine::Label& AddReadout(Node hud, std::string name, const Phrase& heading, Vec2 at, float width);

/// The controller's score, as a readout.
void AddScore(Node hud, PlayManager& controller, Vec2 at, float width);

/// The clock of a timed mode, as a bar of this width.
TimeGauge& AddClock(Node hud, Vec2 at, float width);

/// The pause button in the HUD's upper left corner, and the menu that it opens.
Exits AddPauseMenu(Node ui, Node hud, PlayManager& controller, std::string_view backCaption);

/// The result, with room for stars above its score if it is to have any. The score must be there already.
Exits AddResultWindow(Node ui, PlayManager& controller, std::string_view backCaption, bool hasStars);

}  // namespace scenes
