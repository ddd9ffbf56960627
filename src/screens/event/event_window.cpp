#include "screens/event/event_window.h"

#include "core/global.h"
#include "engine/device/calendar.h"

void EventWindow::SaveUserEventData(int starNum) {
    const std::string now = engine::Calendar::Format(engine::Calendar::Now());
    userStatusOperation = JsonManager::Create(
        URL::InsertEventUserScore(),
        {Post::DeviceID, Global::deviceId, Post::UserValue1, 0, Post::UserValue2, 0, Post::UserValue3, 0,
         Post::UserValue4, starNum, Post::UserValue5, 0, Post::LoginDateTime, now});
    if (userStatusOperation)
        userStatusOperation->Start();
}
