#pragma once

#include "scenes/kit/node.h"
#include "scenes/shop_windows.h"
#include "screens/map/stage_select_manager.h"

/// The parts of the stage map's scene. Each adds its objects and hands them to the manager.
namespace scenes::map {

/// The panels' orders. The lives and diamonds stay in view over the ready window, where they are spent.
enum Order { kPath = 1, kButtons = 2, kReady = 20, kPurse = 24, kUnlock = 26, kBonus = 40, kFilter = 100 };

/// The winding path of template buttons, and the camera that is dragged along it.
void AddPath(Node ui, StageSelectManager& manager);

/// The star count, and the buttons that lead elsewhere.
void AddButtons(Node ui, StageSelectManager& manager);

/// The lives and the diamonds. A spent heart flies to `fallTarget`.
void AddPurse(Node ui, StageSelectManager& manager, Node fallTarget);

/// Returns its Start button.
Node AddReadyWindow(Node ui, StageSelectManager& manager, const Shops& shops);

void AddUnlockWindow(Node ui, StageSelectManager& manager);

/// The event's button at the right edge, and the window that it opens.
void AddEventPopup(Node ui, StageSelectManager& manager);

/// What stands in for the path in a world without stages.
void AddEmptyNotice(Node ui, StageSelectManager& manager);

/// It comes up over whatever else is open.
void AddLoginBonus(Node ui, const StageSelectManager& manager);

/// The presents window, and the button that opens it.
void AddPresents(Node ui);

/// The button that offers a life for a video, and its windows.
void AddVideoOffer(Node ui);

/// Slowly turning rays of light.
void AddRays(Node parent, Vec2 at, float size, engine::Color color, int depth = 0);

/// What the analytics service knows the map by.
inline constexpr const char* kPage = "StageSelect";

}  // namespace scenes::map
