/*
 * Fetches, shows and settles the server's information entries. OpenInformationDialog sends a
 * request for one occasion; its answer goes to Offer, which waits for the dialog to be free, and
 * Show fills it if the entry is due. The entry shown is held in shownEntry until one of the two
 * button handlers takes it, and OK pays the reward and opens the link. A version notice that is
 * not due leads on to the title's own entries.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/dialog/message_window.h"
#include "core/dialog/touch_message.h"
#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/device/application.h"
#include "engine/device/time.h"
#include "engine/widgets/text_layout.h"
#include "framework/basic/debug.h"
#include "framework/basic/string.h"
#include "framework/net/game_server.h"

namespace {

using Entry = MainManager::IncentiveFlag::Attribute;

/// The number of decimal digits in `SaveData::incentiveParam`.
constexpr int kLastDigitId = 10;

/// The value of an entry's digit in `SaveData::incentiveParam`. Not every entry has one.
std::optional<int> PlaceOf(const Entry& entry) {
    // Ids outside 1 to 10 have no digit. Id 1 gives 1, id 3 gives 100, and id 10 gives 1000000000,
    // which still fits a 32-bit int.
    if (entry.id < 1 || entry.id > kLastDigitId)
        return std::nullopt;
    int place = 1;
    for (int id = 1; id < entry.id; ++id)
        place *= 10;
    return place;
}

int DigitAt(int place) {
    // With 101 stored, place 100 gives 1 and place 10 gives 0.
    return SaveData::incentiveParam() / place % 10;
}

bool IsDue(const Entry& entry) {
    const SaveData::Data& record = SaveData::instance->data;
    // An interval of 5 is due at a loginTotal of 10 but not of 11. Below 1 the test is skipped,
    // which also keeps a zero out of the division.
    if (entry.intervalVolume >= 1 && record.loginTotal % entry.intervalVolume != 0)
        return false;
    // An answered entry stays away, whether its answer is found in the stored settings or in the
    // record.
    if (entry.LastsUntilAnswered() &&
        (SaveData::GetDialogOkIdList(entry.id) || SaveData::GetDialogNoIdList(entry.id) ||
         SaveData::instance->IsDialogAccepted(entry.id)))
        return false;
    if (entry.IsVersionNotice())
        return entry.intervalType > Post::AppVerCode;

    if (const auto place = PlaceOf(entry); place && entry.LastsUntilAnswered() && DigitAt(*place) == 1)
        return false;
    // An intervalType of 5 needs at least 6 entries in stageStars. The signed size lets a negative
    // value pass instead of turning into a huge one.
    return entry.intervalType < std::ssize(record.stageStars);
}

void Add(int& counter, const Entry& entry) {
    // The amount comes from the server, which must not take away what the player has, bought or not.
    if (entry.incentiveVolume <= 0) {
        Debug::LogWarning(fmt::format("InformationDialog : id {} with incentiveVolume {} gives nothing",
                                      entry.id, entry.incentiveVolume));
        return;
    }
    SaveData::AddTo(counter, entry.incentiveVolume);
}

void GiveReward(const Entry& entry) {
    SaveData::Data& record = SaveData::instance->data;
    // A type that matches no case gives nothing.
    switch (entry.incentiveType) {
        case Entry::Reward::ContinueTickets:
            return Add(record.continuePoint, entry);
        case Entry::Reward::Lives:
            return Add(record.chancePoint, entry);
        case Entry::Reward::Diamonds:
            return Add(record.diamondPoint, entry);
    }
}

/// A button that stands alone moves to the middle.
void PlaceButton(engine::Object& button, bool shown, engine::Vec3 home, bool alone) {
    button.SetActive(shown);
    // Placed from the home position, since an earlier entry may have left the button in the
    // middle.
    button.transform().MoveTo(engine::Vec2(alone ? 0 : home.x, home.y));
}

}  // namespace

void MainManager::IncentiveFlag::Read(JsonReader& json) {
    json("incentive_list", incentive_list);
}

void MainManager::IncentiveFlag::Attribute::Read(JsonReader& json) {
    json("id", id);
    json("activeFlg", activeFlg);
    json("startDatetime", startDatetime);
    json("endDatetime", endDatetime);
    json("dispType", dispType);
    json("intervalType", intervalType);
    json("intervalVolume", intervalVolume);
    json("stateCode", stateCode);
    json("textCode", textCode);
    json("isOneTimeOnly", isOneTimeOnly);
    json("incentiveType", incentiveType);
    json("incentiveVolume", incentiveVolume);
    json("title", title);
    json("message", message);
    json("textOk", textOk);
    json("textNg", textNg);
    json("imageName", imageName);
    json("url", url);
}

void MainManager::OpenInformationDialog(int dispType) {
    Debug::Log("OpenInformationDialog");
    // Marked before the request goes out, so a failed one is not repeated in this run. A type
    // outside the array throws, also a negative one, which the cast makes huge.
    if (std::exchange(incentiveMessageEndFlags.at(static_cast<size_t>(dispType)), true))
        return;

    const Operation request =
        JsonManager::Create(URL::LoadIncentiveFlgResource(),
                            {Post::DeviceID, Global::deviceId, Post::CountryCode,
                             Harrowmere::Basic::String::ToLower(Global::country), Post::DispType, dispType});
    if (!request)
        return;
    // Requests for two types can be under way together, so each callback knows its own.
    request->AddSuccess([self = engine::Ref<MainManager>(this), &finished = *request] {
        // The manager may be gone when the answer comes. The operation is captured by reference,
        // because a shared pointer to it in its own callback would keep it alive.
        if (self)
            self->LoadIncentiveFlagSuccess(finished);
    });
    request->AddFailure(LoadIncentiveFlagFailure);
    request->Start();
}

void MainManager::LoadIncentiveFlagFailure() {
    Debug::Log("LoadIncentiveFlagFailure");
}

void MainManager::LoadIncentiveFlagSuccess(JsonOperation& request) {
    Debug::Log("LoadIncentiveFlagSuccess");
    if (const auto reply = request.GetJson<IncentiveFlag>())
        StartRoutine(Offer(*reply));
}

// The reply is taken by value, since the routine outlives the caller's copy once it waits.
engine::Routine MainManager::Offer(IncentiveFlag reply) {
    // An entry must not take the place of one that the player is still reading.
    while (informationDialog->GetWindowActiveInHierarchy())
        co_await engine::NextStep();

    // Only the first active entry counts; if it is not due, later ones are not tried.
    const auto active = std::ranges::find(reply.incentive_list, 1, &Entry::activeFlg);
    if (active == reply.incentive_list.end())
        co_return;
    if (IsDue(*active))
        Show(*active);
    else
        CheckLatestVersion(active->IsVersionNotice());
}

void MainManager::Show(const Entry& entry) {
    const bool hasOk = !entry.textOk.empty() && entry.textCode != Entry::Buttons::NgOnly;
    const bool hasNg = !entry.textNg.empty() && entry.textCode != Entry::Buttons::OkOnly;
    if (!hasOk && !hasNg)
        return;

    shownEntry = entry;
    // One of the two OK handlers takes the click, and the other ignores it.
    positiveMessage->onClickFlag = !entry.IsVersionNotice();
    positiveMessageVerCheck->onClickFlag = entry.IsVersionNotice();
    informationDialogTitle->SetText(engine::OneLine(entry.title));
    informationDialog->text(entry.message);
    informationDialogPositiveLabel->SetText(engine::OneLine(entry.textOk));
    informationDialogNegativeLabel->SetText(engine::OneLine(entry.textNg));
    PlaceButton(*informationDialogPositiveObject, hasOk, positivePos, !hasNg);
    PlaceButton(*informationDialogNegativeObject, hasNg, negativePos, !hasOk);
    informationDialog->Open();
}

void MainManager::UpdateInformationDialog() {
    if (dialogOpenTimer <= 0)
        return;
    dialogOpenTimer -= engine::Time::kDelta;
    if (dialogOpenTimer <= 0)
        informationDialog->Open();
}

void MainManager::InformationDialogPositive() {
    // Emptied as it is taken, so a second click finds no entry and pays nothing.
    const std::optional<Entry> entry = std::exchange(shownEntry, std::nullopt);
    if (!entry)
        return;

    // An entry shown until it is answered is saved as accepted with its reward, so that it is paid once
    // whatever becomes of the answer in the stored settings, which reach the disk at the end of the step.
    if (entry->LastsUntilAnswered()) {
        SaveData::instance->SaveDialogAccepted(entry->id, [&] { GiveReward(*entry); });
        SaveData::SaveDialogOkIdList(entry->id, true);
    } else {
        GiveReward(*entry);
        SaveData::instance->Save();
    }
    // Only a digit of 0 is raised: with 101 stored, id 2 makes 111. Adding to a digit of 1 would
    // make it 2, which IsDue does not take for answered.
    if (const auto place = PlaceOf(*entry); place && DigitAt(*place) == 0)
        SaveData::incentiveParam(SaveData::incentiveParam() + *place);
    engine::Application::OpenLink(entry->url);
}

void MainManager::InformationDialogNegative() {
    const std::optional<Entry> entry = std::exchange(shownEntry, std::nullopt);
    // A refusal of any other entry is not stored, so it can be offered again in a later launch.
    if (entry && entry->LastsUntilAnswered())
        SaveData::SaveDialogNoIdList(entry->id);
}

void MainManager::CheckLatestVersion(bool verCheck) {
    if (verCheck)
        OpenInformationDialog(TitleRate);
}
