#include "screens/ranking/request_notice.h"

#include "engine/device/input.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"

void RequestNotice::Open(std::string_view text, bool blocks) {
    messageWindow->SetActive(true);
    touchFillter->SetActive(blocks);
    messageText->SetText(text);
    openedAtStep = engine::Time::StepCount();
}

void RequestNotice::Close() {
    messageWindow->SetActive(false);
    touchFillter->SetActive(true);
}

void RequestNotice::Update() {
    // A request can fail in the very step of the tap that made it, and that tap must not hide the error.
    if (!touchFillter->IsActive() && engine::Input::TouchEnded() && engine::Time::StepCount() > openedAtStep)
        Close();
}

void RequestNotice::Describe(engine::Wiring& wiring) const {
    wiring.Needs(messageWindow, messageText, touchFillter);
}
