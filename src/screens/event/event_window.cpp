/*
 * Decides from the server's clock whether the event is shown on the map and which pop-up buttons
 * are open. At the start it asks for the current event, keeps its four times, then asks for the
 * server's time, and ShowEvent compares them. Each opening of the pop-up asks for the time again,
 * and Open then sets the buttons by it. Both paths go through AskTime and TakeTime, which share
 * `operation`, `serverDateTime` and `eventOpenFlag`. A failure on the way to showing the event
 * ends in SetEventNon.
 */
#include "screens/event/event_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/global.h"
#include "core/language.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/device/calendar.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/hit_area.h"

namespace {

using namespace std::chrono_literals;

// Compared with the number of saved stage entries: 13 keep the event world locked, 14 open it.
constexpr size_t kStagesBeforeEvents = 14;
// Put in place of the end time. It is too short to be read as a date, so PlayablePeriod gives
// nothing from then on.
constexpr char kNoEvent[] = "non";
constexpr char kMedal[] = "frame_9_2";

constexpr Phrase kEventTitle{.jp = "イベントステージ！", .en = "Event Stage!"};
constexpr Phrase kWednesdayTitle{.jp = "水曜限定ステージ！", .en = "Wednesday Stage!"};
constexpr Phrase kDaysLeft{.jp = "残り{}日", .en = "{} days left"};
constexpr Phrase kHoursLeft{.jp = "残り{}時間", .en = "{} hours left"};

// The button must have this child under "Face", with a Widget on it: neither lookup is checked.
template <class Widget>
Widget& PartOf(const engine::Object& button, const std::string& name) {
    const engine::Ref<engine::Object> part = button.FindChild("Face/" + name);
    return *part->Get<Widget>();
}

std::string HoursLeft(std::chrono::hours hours) {
    // The pattern depends on the language, so it is known only at run time and has to be wrapped
    // for fmt.
    return fmt::format(fmt::runtime(kHoursLeft.Text()), hours.count());
}

/// Days are counted on the calendar. Less than a whole day is counted in hours.
std::string TimeLeft(const EventTime& now, const EventTime& end) {
    // From 07/20 10 to 07/21 09 is 23 hours, shown as hours. To 07/22 09 is 47 hours, shown as 2
    // days, since the dates are two apart.
    const std::chrono::hours hours = end.Moment() - now.Moment();
    if (hours < 24h)
        return HoursLeft(hours);
    // The minimum matters from hour 0 to hour 24 of one date: that is a full 24 hours, but the
    // dates differ by 0.
    return fmt::format(fmt::runtime(kDaysLeft.Text()), std::max<int64_t>(1, (end.day - now.day).count()));
}

/// A button with no time left is locked.
void ShowTimeLeft(const engine::Object& button, const std::string& timeLeft) {
    // Sets all three parts either way, so a button locked at one opening can be unlocked at the
    // next.
    const bool open = !timeLeft.empty();
    PartOf<engine::Label>(button, "Date").SetText(timeLeft);
    PartOf<engine::Sprite>(button, "Icon").SetName(open ? kMedal : "lock");
    button.Get<engine::HitArea>()->SetEnabled(open);
}

}  // namespace

void EventWindow::Receivers(engine::ReceiverTable<EventWindow>& on) {
    on("OpenEventWindow", &EventWindow::OpenEventWindow);
}

void EventWindow::Describe(engine::Wiring& wiring) const {
    wiring.Needs(eventWindow, eventWindowLogoSprite, eventWorldButton, lockSprite, eventWorldButtonSprite,
                 wednesdayButton, event1Button);
}

// Only the fourth value carries the stars, and the others are sent as 0. Needs no window, so it
// can be called from any scene.
void EventWindow::SaveUserEventData(int starNum) {
    const std::string now = engine::Calendar::Format(engine::Calendar::Now());
    userStatusOperation = JsonManager::Create(
        URL::InsertEventUserScore(),
        {Post::DeviceID, Global::deviceId, Post::UserValue1, 0, Post::UserValue2, 0, Post::UserValue3, 0,
         Post::UserValue4, starNum, Post::UserValue5, 0, Post::LoginDateTime, now});
    if (userStatusOperation)
        userStatusOperation->Start();
}

void EventWindow::Start() {
    wednesdayButton->SetActive(false);
    // Stays hidden until ShowEvent has found an event to show.
    eventWorldButton->SetActive(false);
    PartOf<engine::Label>(*wednesdayButton, "Title").SetText(kWednesdayTitle.Text());
    DressWorldButton();

    // Kept in a member because TakeEvent reads the reply from it.
    operationCheckEvent = JsonManager::Create(
        URL::LoadCurrentEvent(), engine::Bind(this, &EventWindow::TakeEvent),
        engine::Bind(this, &EventWindow::SetEventNon), {Post::DeviceID, Global::deviceId});
    if (operationCheckEvent)
        operationCheckEvent->Start();
}

// Sets only the look and whether it takes taps. With too few stages the button is black, dead and
// under a lock, even when ShowEvent makes it visible.
void EventWindow::DressWorldButton() {
    if (SaveData::instance->data.stageStars.size() < kStagesBeforeEvents) {
        eventWorldButtonSprite->SetName(kMedal);
        eventWorldButtonSprite->color = engine::kBlack;
        eventWorldButton->Get<engine::HitArea>()->SetEnabled(false);
        lockSprite->SetActive(true);
        return;
    }
    const bool japanese = MainManager::GetLanguageIsJapanese(true);
    eventWorldButtonSprite->SetName(japanese ? "stage_icon_3_2" : "stage_icon_3");
    eventWindowLogoSprite->SetName(japanese ? "event_jp" : "event");
}

void EventWindow::TakeEvent() {
    const auto reply = operationCheckEvent->GetJson<event_replies::EventInformation>();
    if (!reply || !reply->EventInfoBean)
        return SetEventNon();
    const auto& event = *reply->EventInfoBean;
    // The times stay empty here, and an empty text is no readable period, so the event cannot
    // become playable.
    if (event.eventId <= 0)
        return;

    eventStartTime = event.ttlStartDatetime;
    eventEndTime = event.ttlEndDatetime;
    eventDispStartTime = event.eventStartDatetime;
    eventDispEndTime = event.eventEndDatetime;
    AskTime(engine::Bind(this, &EventWindow::ShowEvent), engine::Bind(this, &EventWindow::SetEventNon));
}

// There is one `operation` for both uses, and a new question replaces the one before it. The
// success callback must call TakeTime to read the answer.
void EventWindow::AskTime(JsonOperation::Callback success, JsonOperation::Callback failure) {
    operation = JsonManager::Create(URL::LoadDateTime(), std::move(success), std::move(failure),
                                    {Post::DeviceID, Global::deviceId});
    if (operation)
        operation->Start();
}

std::optional<EventTime> EventWindow::TakeTime() {
    const auto reply = operation->GetJson<ServerDateTime>();
    if (!reply)
        return std::nullopt;
    // Has to come before PlayablePeriod, which takes its year from here.
    serverDateTime = *reply;

    const auto now = EventTime::Read(reply->dt_y, reply->dt_M, reply->dt_d, reply->dt_h);
    const auto playable = PlayablePeriod();
    // True only if the period was readable, and Open relies on that when it uses the period's end.
    eventOpenFlag = now && playable && playable->Holds(*now);
    return now;
}

std::optional<EventPeriod> EventWindow::PlayablePeriod() const {
    return EventPeriod::Read(serverDateTime.dt_y, eventStartTime, eventEndTime);
}

void EventWindow::ShowEvent() {
    const auto now = TakeTime();
    // Read after TakeTime, which has just brought the year that these texts lack.
    const auto shown = EventPeriod::Read(serverDateTime.dt_y, eventDispStartTime, eventDispEndTime);
    // The event need not be playable yet to be shown, but its playing times must be readable.
    if (!now || !shown || !shown->Holds(*now) || !PlayablePeriod())
        return SetEventNon();

    eventWorldButton->SetActive(true);
    event1Button->SetActive(true);
    PartOf<engine::Label>(*event1Button, "Title").SetText(kEventTitle.Text());
}

void EventWindow::SetEventNon() {
    event1Button->SetActive(false);
    eventEndTime = kNoEvent;
}

void EventWindow::OpenEventWindow() {
    // A failed request does nothing, so the pop-up just stays closed.
    AskTime(engine::Bind(this, &EventWindow::Open), [] {});
}

void EventWindow::Open() {
    const auto now = TakeTime();
    if (!now)
        return;

    const bool wednesday = std::chrono::weekday(now->day) == std::chrono::Wednesday;
    // Counts to the end of the day: at hour 10 there are 14 hours left. On other days the empty
    // text locks the button.
    ShowTimeLeft(*wednesdayButton, wednesday ? HoursLeft(24h - now->hour) : "");
    ShowTimeLeft(*event1Button, eventOpenFlag ? TimeLeft(*now, PlayablePeriod()->end) : "");
    // Opens last, so the pop-up appears with its buttons already set.
    eventWindow->Open();
}
