#pragma once

#include <cstdint>
#include <string_view>

#include "engine/widgets/label.h"

/// The small window that tells of a request to the server: that it is under way, or that it failed.
class RequestNotice : public engine::Component {
public:
    engine::Ref<engine::Object> messageWindow;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> touchFillter;  ///< Inside the window. While it is hidden, a tap closes that.

    /// Blocks the screen until `Close` or `ShowError`.
    void ShowLoading() { Open("Loading...", true); }

    /// Stays until the next touch is released.
    void ShowError() { Open("Network error", false); }

    void Close();

    void Describe(engine::Wiring& wiring) const override;

private:
    void Update() override;
    void Open(std::string_view text, bool blocks);

    int64_t openedAtStep = 0;
};
