/*
 * Fills and opens a window that offers one item. The labels are written at the start and again at
 * every opening, so that texts or a language changed in between show up.
 */
#include "screens/shop/offer_window.h"

#include "engine/scene/wiring.h"

void OfferWindow::Receivers(engine::ReceiverTable<OfferWindow>& on) {
    on("Open", &OfferWindow::Open);
    on("Close", &OfferWindow::Close);
}

void OfferWindow::Describe(engine::Wiring& wiring) const {
    wiring.Needs(window, itemSprite, title, text, text2);
    DescribeAll(buySccessMethodList, wiring);
    DescribeAll(buyCloseMethodList, wiring);
}

void OfferWindow::Open() {
    window->Open();
    WriteLabels();
}

void OfferWindow::WriteLabels() {
    title->SetText(IsTextJapanese() ? titleJp : titleEn);
    text->SetText(IsTextJapanese() ? textJp : textEn);
    text2->SetText(question.Text());
}
