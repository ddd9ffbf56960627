/*
 * Fills one row of the presents window and settles what a click on it does. Show comes first,
 * since the present it stores supplies both the record's key and the grant. A click saves the
 * present with its grant, reports it to the server and greys the row. A row that the record
 * already holds is greyed and reported again, with no second grant.
 */
#include "screens/gift/gift_index.h"

#include <optional>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/text_layout.h"
#include "framework/basic/game_settings.h"
#include "screens/gift/present_kind.h"

namespace {

constexpr engine::Color kTakenTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GiftIndex::Describe(engine::Wiring& wiring) const {
    wiring.Needs(textLabel, insertTimeLabel, getTimeLabel, getCountLabel, icon, background);
}

void GiftIndex::Start() {
    // Describe does not ask for a button, so a row may come without one.
    if (!getButton)
        return;
    if (const auto labels = getButton->object().GetAllBelow<engine::Label>(); !labels.empty())
        labels.front()->SetText(Phrase{.jp = "もらう", .en = "Get"}.Text());
}

void GiftIndex::Show(const GiftWinodw::Data::Present& shown) {
    present = shown;
    textLabel->SetText(present.userMessage);
    insertTimeLabel->SetText(engine::OneLine(present.insertDatetime));
    getTimeLabel->SetText(engine::OneLine(present.presentGetTime));
    getCountLabel->SetText(std::to_string(present.elementVolume));
    if (const auto sprite = PresentIcon(present.presentType)) {
        icon->SetName(std::string(*sprite));
    } else {
        // A type without an icon has no grant either. With the button gone OnClick returns early,
        // so such a present is not recorded as taken.
        textLabel->SetText(kVersionNotSupported.Text());
        RemoveButton();
    }
}

void GiftIndex::ShowTaken() {
    icon->color = background->color = kTakenTint;
    // Ink would be lost on the darkened card.
    for (const auto& label : {textLabel, insertTimeLabel, getTimeLabel})
        label->color = engine::kWhite;
    RemoveButton();
}

void GiftIndex::ShowIfTaken() {
    const std::optional<Tbl_Present> kept = SaveData::instance->TakenPresent(Kept());
    if (!kept)
        return;
    ShowTaken();
    MainManager::ReportPresentTaken(*kept);
}

void GiftIndex::OnClick() {
    if (!getButton)
        return;
    GetGift();
    ShowTaken();
}

void GiftIndex::GetGift() {
    // Saved with its id before the server hears that it is taken, so that a kill or a report that gets no
    // answer can neither lose it nor have it granted again.
    SaveData::instance->SavePresent(
        Kept(), [this] { GrantPresent(present.presentType, present.elementVolume, present.elementId); });
    MainManager::ReportPresentTaken(Kept());
}

Tbl_Present GiftIndex::Kept() const {
    return {.Server = GameSettings::Current().gameServerName,
            .Device_Id = Global::deviceId,
            .Present_Id = present.id};
}

void GiftIndex::RemoveButton() {
    if (getButton)
        getButton->object().Destroy();
    // Emptying the reference makes a later OnClick or RemoveButton do nothing instead of reaching
    // for a destroyed button.
    getButton = {};
}
