#include "framework/widgets/widget_label_localization.h"

#include "engine/device/application.h"
#include "framework/widgets/widget_utility.h"

namespace Harrow {

void WidgetLabelLocalization::Set(CountryCode value) {
    country = value;
    if (label)
        label->SetText(country == CountryCode::US ? us : jp);
}

void WidgetLabelLocalization::OnCreate() {
    if (engine::Application::IsEditing())
        WidgetUtility::TakeIfUnset(label, object());
}

void WidgetLabelLocalization::OnEnable() {
    if (!engine::Application::IsEditing())
        Set(Country);
}

void WidgetLabelLocalization::Update() {
    if (engine::Application::IsEditing())
        Set();
}

}  // namespace Harrow
