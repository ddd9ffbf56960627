#pragma once

#include "core/dialog/touch_message.h"
#include "core/save/tables.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "screens/gift/gift_winodw.h"

/// One row of the presents window. A click takes its present.
class GiftIndex : public engine::Component {
public:
    engine::Ref<engine::Label> textLabel, insertTimeLabel, getTimeLabel, getCountLabel;
    engine::Ref<engine::Sprite> icon, background;
    engine::Ref<TouchMessage> getButton;  ///< Gone when there is nothing to take.

    void Show(const GiftWinodw::Data::Present& shown);

    /// Greys it, for good.
    void ShowTaken();

    /// Greys a present that the server offers though the record holds it, and tells the server again, which
    /// evidently did not hear: once a launch, and not at all if it refused the report for good.
    void ShowIfTaken();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<GiftIndex>& on) { on("OnClick", &GiftIndex::OnClick); }

private:
    void Start() override;

    void OnClick();
    void GetGift();
    void RemoveButton();
    /// How the record knows this present: by the server that offers it, the player and its id.
    Tbl_Present Kept() const;

    GiftWinodw::Data::Present present;
};
