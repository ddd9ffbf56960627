#pragma once

#include <optional>
#include <string>

#include "engine/widgets/hit_area.h"
#include "engine/widgets/label.h"

namespace Harrow {

/// Keeps a hit area over the printed text of a label.
class WidgetLabelCollider : public engine::Component {
public:
    engine::Ref<engine::Label> targetLabel;
    engine::Ref<engine::HitArea> targetCollider;

private:
    void Update() override;

    std::string oldText;
    std::optional<engine::Pivot> oldPivot;  ///< Empty until the first fit.
};

}  // namespace Harrow
