/*
 * Runs the presents window, which lists either the presents on offer or those already taken.
 * Opening a tab clears the old rows and sends a numbered request; the answer clones a row for each
 * present, fits the clip to the rows and finishes them as the tab requires. Start must store the
 * panel's resting position and clip before it opens the first tab, because Clear writes them back
 * each time.
 */
#include "screens/gift/gift_winodw.h"

#include <functional>

#include "core/global.h"
#include "core/language.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "screens/gift/gift_index.h"

namespace {

constexpr size_t kRowsInView = 4;
constexpr float kClipMargin = 30;

}  // namespace

void GiftWinodw::Data::Present::Read(JsonReader& json) {
    json("id", id);
    json("userId", userId);
    json("senderId", senderId);
    json("presentType", presentType);
    json("elementId", elementId);
    json("elementVolume", elementVolume);
    json("isPending", isPending);
    json("insertDatetime", insertDatetime);
    json("presentGetTime", presentGetTime);
    json("userMessage", userMessage);
}

void GiftWinodw::Data::Read(JsonReader& json) {
    json("page_max", page_max);
    json("present_list", present_list);
}

void GiftWinodw::Receivers(engine::ReceiverTable<GiftWinodw>& on) {
    on("GetList", &GiftWinodw::GetList);
    on("GetHistory", &GiftWinodw::GetHistory);
    on("ClickOpenButton", &GiftWinodw::ClickOpenButton);
}

void GiftWinodw::Describe(engine::Wiring& wiring) const {
    wiring.Needs(draggablePanel, giftTabLabel, recordTabLabel, giftTabLight, recordTabLight, emptyLabel,
                 indexOriginal, openButton, newLabel);
}

void GiftWinodw::Start() {
    giftTabLabel->SetText(Phrase{.jp = "プレゼント", .en = "GIFT"}.Text());
    recordTabLabel->SetText(Phrase{.jp = "りれき", .en = "RECORD"}.Text());
    // The template is hidden and serves only to be cloned; CreateIndex switches each copy on.
    indexOriginal->object().SetActive(false);
    draggablePanelDefaultPosition = draggablePanel->transform().Position();
    draggablePanelDefaultClipRange = draggablePanel->panel().clip.value();
    GetList();
}

void GiftWinodw::GetList() {
    OpenTab(Tab::Gift);
}

void GiftWinodw::GetHistory() {
    OpenTab(Tab::Record);
}

void GiftWinodw::ClickOpenButton() {
    // The mark goes at once, and GetListSuccess brings it back if the new list has rows.
    newLabel->object().SetActive(false);
    GetList();
}

void GiftWinodw::OpenTab(Tab tab) {
    Clear();
    giftTabLight->SetActive(tab == Tab::Gift);
    recordTabLight->SetActive(tab == Tab::Record);
    // The callback carries its tab and a fresh number. If request 1 for the gifts is followed by
    // request 2 for the record, lastRequest is 2 and the reply to request 1 is dropped.
    jsonOperation =
        JsonManager::Create(tab == Tab::Gift ? URL::RequestPresentList() : URL::RequestPresentHistory(),
                            std::bind_front(engine::Bind(this, &GiftWinodw::Answered), tab, ++lastRequest),
                            {Post::DeviceID, Global::deviceId});
    if (jsonOperation)
        jsonOperation->Start();
}

void GiftWinodw::Clear() {
    for (const auto& row : indexList)
        row->object().Destroy();
    indexList.clear();
    emptyLabel->object().SetActive(false);
    // Motion stops first, or a scroll still under way could carry the panel off the restored
    // position.
    draggablePanel->StopMotion();
    draggablePanel->transform().SetPosition(draggablePanelDefaultPosition);
    draggablePanel->panel().clip = draggablePanelDefaultClipRange;
}

void GiftWinodw::Answered(Tab tab, int request) {
    // A late reply for the other tab would offer the history's presents to be taken again.
    if (request != lastRequest)
        return;
    const auto data = jsonOperation->GetJson<Data>();
    // Without readable data the window stays bare, and emptyLabel stays hidden, since it speaks
    // only for a list that did arrive.
    if (!data)
        return;
    CreateIndex(*data);
    FitClip();
    emptyLabel->object().SetActive(indexList.empty());
    if (tab == Tab::Gift)
        GetListSuccess();
    else
        GetHistorySuccess();
}

void GiftWinodw::GetListSuccess() {
    for (const auto& row : indexList) {
        // Show filled in both times, and each tab blanks the one that it does not use.
        row->getTimeLabel->SetText("");
        row->ShowIfTaken();
    }
    newLabel->object().SetActive(!indexList.empty());
    openButton->SetActive(!indexList.empty());
}

void GiftWinodw::GetHistorySuccess() {
    for (const auto& row : indexList) {
        row->ShowTaken();
        row->insertTimeLabel->SetText("");
    }
}

void GiftWinodw::CreateIndex(const Data& data) {
    for (const Data::Present& present : data.present_list) {
        engine::Object& row = indexOriginal->object().Clone();
        row.name = "Present" + std::to_string(indexList.size() + 1);
        // The list's size is the number of rows before this one, so the first row keeps the
        // template's place and the third sits 210 below it.
        row.transform().SetPosition(row.transform().Position() -
                                    engine::Vec3(0, indexHeight * static_cast<float>(indexList.size()), 0));
        row.SetActive(true);
        indexList.emplace_back(row.Get<GiftIndex>())->Show(present);
    }
}

void GiftWinodw::FitClip() {
    if (indexList.size() > kRowsInView)
        return;
    const engine::Rect& whole = draggablePanelDefaultClipRange;
    // Two rows give 2 * 105 + 30 = 240. The top edge stays where it was and the bottom edge rises
    // to 240 below it.
    const float height = indexHeight * static_cast<float>(indexList.size()) + kClipMargin;
    draggablePanel->panel().clip =
        engine::Rect::Between({whole.Min().x, whole.Max().y - height}, whole.Max());
}
