#pragma once

#include <string>
#include <vector>

#include "core/call_method.h"
#include "core/dialog/message_window.h"
#include "core/language.h"
#include "engine/widgets/sprite.h"

/// A window that shows one item and asks whether to pay for it. An item's button fills it, and a click on its
/// own object is the answer yes.
class OfferWindow : public engine::Component {
public:
    engine::Ref<MessageWindow> window;
    engine::Ref<engine::Sprite> itemSprite;
    engine::Ref<engine::Label> title, text;
    engine::Ref<engine::Label> text2;  ///< The question.
    std::string titleJp, titleEn, textJp, textEn;
    std::vector<CallMethod> buySccessMethodList;  ///< What hands the item over.
    std::vector<CallMethod> buyCloseMethodList;   ///< What else the scene does after a sale.

    void Open();
    void Close() { window->Close(); }

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<OfferWindow>& on);

protected:
    explicit OfferWindow(Phrase question) : question(question) {}

    virtual void WriteLabels();

private:
    void Start() override { WriteLabels(); }

    Phrase question;
};
