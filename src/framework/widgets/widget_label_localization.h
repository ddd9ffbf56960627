#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "framework/basic/country_code.h"

namespace Harrow {

/// Gives a label its Japanese or its English text when it appears. It goes by `Country`, not by the player's
/// language setting. While editing, it previews `country` instead.
class WidgetLabelLocalization : public engine::Component {
public:
    static inline CountryCode Country = CountryCode::JP;

    engine::Ref<engine::Label> label;
    std::string jp;
    std::string us;
    CountryCode country = CountryCode::JP;  ///< The last one applied.

    void Set(CountryCode value);
    void Set() { Set(country); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Harrow
