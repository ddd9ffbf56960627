/*
 * Takes an ad slot through draw, load, show and close, answering a callback at each step. `Play`
 * sets the callbacks; `Load` closes the old ad and has `AdManager` draw a company, whose column
 * comes back to `OnDrawn`. That makes an adapter, which either leaves the work to a plug-in or,
 * without one, is taken through the same steps in place. `PollKey` has to keep being called, as it
 * runs the actions put off to it and answers a show whose time has run out.
 */
#include "services/ads/ad_controller.h"

#include <algorithm>

#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "framework/android/utility.h"
#include "services/ads/ad_java_object.h"
#include "services/ads/ad_manager.h"

namespace Harrow::Android::Ad {
namespace {

/// Takes a copy, because a callback may replace itself while it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point, as above.
void Answer(AdController::Result callback, bool result) {
    if (callback)
        callback(result);
}

}  // namespace

void AdController::Receivers(engine::ReceiverTable<AdController>& on) {
    on("OnClick", &AdController::OnClick);
    on("Positive", &AdController::Positive);
    on("Neutral", &AdController::Neutral);
}

// Lists the buttons of both languages, because `LanguageDialog` picks a dialog afresh at each
// call.
void AdController::Describe(engine::Wiring& wiring) const {
    for (const AlertDialog* dialog : {&alertDialogJapanese, &alertDialogEnglish}) {
        for (const auto* button : {&dialog->positiveButton, &dialog->neutralButton, &dialog->negativeButton})
            wiring.Sends(button->sceneObject, button->method);
    }
}

void AdController::Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult) {
    Play(load, show, std::move(judgeResult), std::move(loadResult), std::move(showResult),
         std::move(closeResult));
}

// Replaces the callbacks and forgets the last play's time limit before it loads, since an ad
// without a plug-in can answer them all inside `Load`.
void AdController::Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult,
                        Result closeResult, Result finally) {
    AdManager::RegisterAdController(this);
    this->finally = std::move(finally);
    this->load = load;
    this->show = show;
    IsLoaded = false;
    showTimeLimit.reset();
    object().SetActive(true);

    // Shared by the four callbacks below, so that together they give `finally` at most one result
    // per play: the first failure, or the first success of a show or close. When judge and load
    // succeed and the show fails, it hears false, and a close after that finds the flag set.
    const auto answered = std::make_shared<bool>(false);
    const auto guarded = [&](Result callback, bool successEndsPlay) {
        return engine::Bind(this, [=, callback = std::move(callback)](AdController& slot, bool result) {
            Answer(callback, result);
            if ((!result || successEndsPlay) && slot.finally && !std::exchange(*answered, true))
                slot.Finally(result);
        });
    };
    JudgeEvent = guarded(std::move(judgeResult), false);
    LoadEvent = guarded(std::move(loadResult), false);
    ShowEvent = guarded(std::move(showResult), true);
    CloseEvent = guarded(std::move(closeResult), true);
    if (load)
        Load();
}

// Lets go of the old ad first, then draws at once if the table is there, or else when it comes.
void AdController::Load() {
    Close();
    if (AdManager::IsLoaded())
        Load(LoadEvent);
    else
        LoadOnceTableComes();
}

void AdController::LoadOnceTableComes() {
    // A second call while waiting adds no second handler. The one already there reads `LoadEvent`
    // when the table comes, so it answers the latest callback.
    if (std::exchange(waitsForTable, true))
        return;
    // The handler is chained to the earlier one, so several slots can wait for the same table.
    AdManager::StartExecute = [earlier = AdManager::StartExecute,
                               slot = engine::Ref(this)](const AdManager::Table& table) {
        if (earlier)
            earlier(table);
        // The slot may be gone by the time the table comes.
        if (slot) {
            slot->waitsForTable = false;
            slot->Load(slot->LoadEvent);
        }
    };
}

void AdController::Load(Result result, bool progress, float timeOut) {
    Load(std::move(result), progress, timeOut, LanguageDialog());
}

// Keeps the arguments in the slot, because the draw answers through `OnDrawn`, which takes no more
// than the column and row. The dialog given replaces the slot's own for the current language.
void AdController::Load(Result result, bool progress, float timeOut, const AlertDialog& alertDialog) {
    LoadEvent = std::move(result);
    loadProgress = progress;
    loadTimeOut = timeOut;
    LanguageDialog() = alertDialog;
    AdManager::RegisterAdController(this);
    IsLoaded = false;
    AdManager::Judge(adSetting, std::bind_front(&AdController::OnDrawn, this));
}

// Column 0 means that no company was drawn, and the others count from 1: column 3 makes
// `adCompany` 2, and column 0 makes it -1.
void AdController::OnDrawn(int column, const AdManager::Row& row) {
    adCompany = column - 1;
    Answer(JudgeEvent, column > 0);
    if (column == 0)
        Answer(LoadEvent, false);
    // A rectangle ends with the draw: it gets no adapter and nothing is loaded.
    if (adType == AdType::Rectangle)
        return;

    const Company company = DrawnCompany();
    if (company == Company::None)
        return OnLoadFailure();

    const auto adapter = company == Company::Harrowmere
                             ? std::make_shared<Harrowmere>(adType, row ? row->string01 : "")
                             : std::make_shared<AdJavaObject>(company, adType);
    adapter->Finally = engine::Bind(this, &AdController::Finally);
    adJavaObject = adapter;
    // Kept apart from `adJavaObject`, which `Close` and a failed load clear, so that
    // `ForceBannerClose` can still reach the banner.
    if (adType == AdType::Banner)
        adJavaObjectBanner = adapter;
    if (adapter->UsesPlugin())
        return SendLoad(*adapter);

    OnLoadStart();
    OnLoadSuccess();
    if (show)
        Show();
}

void AdController::SendLoad(AdJavaObject& adapter) {
    engine::Object* manager = AdManager::SceneObject();
    // An interstitial that is to be shown is shown by this same call, so the show's progress flag
    // goes along with the load's.
    if (adType == AdType::Interstitial)
        adapter.LoadInterstitial(manager, show && showProgress, loadProgress, loadLimit, loadTimeOut);
    else if (adType == AdType::Dialog)
        adapter.LoadDialog(manager);
    else
        adapter.LoadSquare(manager, AdSquare());
}

void AdController::Show(Result result, bool progress, float limit, float timeOut) {
    Show(std::move(result), progress, limit, timeOut, &LanguageDialog());
}

// The time limit is set before anything can answer, and `LastShowEvent` clears it. A `timeOut` of
// 2.5 gives 2500 milliseconds, after which `PollKey` answers false. With a null `alertDialog`, a
// plug-in's dialog is not shown and that time-out is the answer.
void AdController::Show(Result result, bool progress, float limit, float timeOut, AlertDialog* alertDialog) {
    ShowEvent = std::move(result);
    showTimeLimit = engine::Time::Now() +
                    std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(timeOut));
    // This copy keeps the adapter alive when a callback closes the slot in the middle of the show.
    const auto adapter = adJavaObject;
    if (!adapter)
        return LastShowEvent(false);
    showProgress = progress;
    showLimit = limit;
    showTimeOut = timeOut;
    AdManager::RegisterAdController(this);

    // No plug-in will report back, so the show and the close are reported here, in the order a
    // plug-in's ad would have.
    if (!adapter->UsesPlugin()) {
        OnShowSuccess();
        OnCloseStart();
        OnCloseSuccess();
    } else if (adType == AdType::Interstitial) {
        adapter->ShowInterstitial(progress, limit, timeOut);
    } else if (adType != AdType::Dialog) {
        adapter->ShowSquare();
    } else if (alertDialog) {
        ShowDialog(*adapter, *alertDialog);
    }
}

// Labels from the table are written into the dialog itself and stay there. An empty `string03` or
// `string04` leaves the button's present text, and without a row the dialog goes out as it is.
void AdController::ShowDialog(AdJavaObject& adapter, AlertDialog& dialog) {
    if (const AdManager::Row row = Status()) {
        // Without a label the button is left out, and without a link it would do nothing.
        dialog.neutralButton.text = row->string01.empty() ? "" : row->string02;
        if (!row->string03.empty())
            dialog.positiveButton.text = row->string03;
        if (!row->string04.empty())
            dialog.negativeButton.text = row->string04;
    }
    adapter.ShowDialog(dialog);
}

void AdController::Close() {
    // The slot gives up the adapter before closing it, so code reached from that close sees no ad,
    // and a second `Close` does nothing.
    if (const auto adapter = std::exchange(adJavaObject, nullptr)) {
        IsLoaded = false;
        adapter->Close();
    }
}

// The callback is set first, as the close may answer it. With no ad to close, it is kept but not
// called here.
void AdController::Close(Result result) {
    CloseEvent = std::move(result);
    Close();
}

void AdController::ForceBannerClose() {
    if (const auto adapter = adJavaObjectBanner)
        adapter->Close();
}

void AdController::Finally(bool result) {
    // Taken out before it is called, so it runs once and may set a new one.
    Answer(std::exchange(finally, {}), result);
}

// Success, failure and time-out all come here. The first takes `ShowEvent` away, so a plug-in that
// reports after the time-out reaches no callback.
void AdController::LastShowEvent(bool result) {
    showTimeLimit.reset();
    Answer(std::exchange(ShowEvent, {}), result);
}

void AdController::OnLoadSuccess() {
    IsLoaded = true;
    Log("OnLoadSuccess");
    Answer(LoadEvent, true);
    // The plug-in shows an interstitial by itself, as the load call asked.
    if (show && adType != AdType::Interstitial)
        Show();
}

void AdController::OnLoadFailure() {
    // Cleared before the callback, so a `Show` from within it answers false at once.
    adJavaObject = nullptr;
    Log("OnLoadFailure");
    Answer(LoadEvent, false);
}

void AdController::OnShowSuccess() {
    Log("OnShowSuccess");
    LastShowEvent(true);
}

void AdController::OnShowFailure() {
    Log("OnShowFailure");
    LastShowEvent(false);
}

void AdController::OnCloseSuccess() {
    Log("OnCloseSuccess");
    Answer(CloseEvent, true);
    OnCloseFinally();
}

void AdController::OnCloseFailure() {
    Log("OnCloseFailure");
    Answer(CloseEvent, false);
    OnCloseFinally();
}

// Loads the next ad after a close, whether it succeeded or failed. After `Close` the adapter is
// already gone, so the load starts directly.
void AdController::OnCloseFinally() {
    if (!showLaterLoad)
        return;
    // An ad without a plug-in closes inside its own load, so loading again here would never return.
    if (adJavaObject && !adJavaObject->UsesPlugin())
        nextFrameAction = &AdController::Load;
    else
        Load();
}

void AdController::PollKey() {
    AndroidButton::PollKey();
    // The action is cleared before it runs, so that it can put off another. The time limit then
    // waits for the next call.
    if (const auto action = std::exchange(nextFrameAction, nullptr))
        (this->*action)();
    else if (showTimeLimit && *showTimeLimit <= engine::Time::Now())
        LastShowEvent(false);
}

void AdController::Execute() {
    if (adType == AdType::Dialog)
        Show();
}

// Puts the work off to the next `PollKey`. A loaded ad is shown if `show` is set, and an empty
// slot loads if `load` is set.
void AdController::OnActivate() {
    if (!onActivate)
        return;
    if (IsLoaded && show)
        nextFrameAction = &AdController::Show;
    else if (!IsLoaded && load)
        nextFrameAction = &AdController::Load;
}

void AdController::OnDeactivate() {
    if (onDeactivate)
        Close();
}

void AdController::OnClick() {
    if (onClick)
        Play();
}

void AdController::Positive() {
    if (applicationQuit)
        engine::Application::Quit();
}

void AdController::Neutral() {
    // The link is read from the table at the click, not kept from when the dialog was shown.
    if (const AdManager::Row row = Status(); openUrl && row && !row->string01.empty())
        engine::Application::OpenLink(row->string01);
}

AdManager::Row AdController::Status() const {
    return AdManager::CountryRow(static_cast<int>(adSetting));
}

std::string AdController::Id() const {
    return adJavaObject ? adJavaObject->Id : "";
}

auto AdController::SelectedCompany() const -> Company {
    return adJavaObject ? adJavaObject->company : Company::None;
}

// The target's box in pixels from the top left of the screen, or an empty square without a target
// or camera. World y grows upwards and pixel y downwards, hence `flip`. A 4 by 2 target in
// mid-view, at 100 pixels a unit on an 800 by 600 screen, gives 200, 200, 600, 400.
auto AdController::AdSquare() const -> Square {
    if (!target || !camera)
        return {};
    const engine::Vec2 centre = target->transform().WorldPosition();
    const engine::Vec2 size = target->transform().WorldScale();
    const engine::Vec2 flip{1, -1};
    const auto toPixels = [&](engine::Vec2 world) {
        return glm::ivec2(engine::Application::ScreenSize() / 2.0f +
                          camera->CurrentView().ToScreen(world) * flip);
    };
    const glm::ivec2 topLeft = toPixels(centre - size * flip / 2.0f);
    const glm::ivec2 bottomRight = toPixels(centre + size * flip / 2.0f);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

auto AdController::LanguageDialog() -> AlertDialog& {
    return Utility::Japanese() ? alertDialogJapanese : alertDialogEnglish;
}

// Adds a slot once, and drops entries that have become null on the way.
void AdController::Enlist(Slots& slots, AdController* slot) {
    if (!slot)
        return;
    std::erase(slots, nullptr);
    if (std::ranges::find(slots, engine::Ref(slot)) == slots.end())
        slots.emplace_back(slot);
}

void AdController::CloseAd(AdSetting setting) {
    // Walks a copy, so that a callback that enlists a slot during a close cannot invalidate the
    // loop.
    for (const engine::Ref<AdController>& slot : Slots(AdControllerList)) {
        if (slot && slot->adSetting == setting)
            slot->Close();
    }
}

void AdController::RemoveAd(AdSetting setting) {
    CloseAd(setting);
    for (engine::Ref<AdController>& slot : AdControllerList) {
        // The entry is emptied before its slot is destroyed, and erased only after the loop, which
        // erasing here would break.
        if (slot && slot->adSetting == setting)
            std::exchange(slot, nullptr)->Destroy();
    }
    std::erase(AdControllerList, nullptr);
}

}  // namespace Harrow::Android::Ad
