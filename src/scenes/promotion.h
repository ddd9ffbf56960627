#pragma once

#include "scenes/kit/node.h"

namespace scenes {

/// The more-games icon, which shows only when it has a link to open.
void AddPromotionIcon(Node ui, Vec2 at);

/// The promotion page, which opens over this scene if the image server has one.
void AddPromotionPage(Node ui);

}  // namespace scenes
