/*
 * Runs the Android side of the framework against a host plugin that stands in for the Java
 * classes. Calls go by class and method name through the engine's bridge, and give a fallback when
 * nothing fitting answers. The tests install the plugin or register a listening class first, then
 * drive the components through key presses and through pausing and resuming the runtime, and read
 * what was scheduled or sent.
 */
#include <fmt/core.h>

#include "framework/android/android_back_button.h"
#include "framework/android/android_menu_button.h"
#include "framework/android/notification.h"
#include "framework/android/plugin_text.h"
#include "framework/android/url_scheme.h"
#include "framework/android/utility.h"
#include "host/plugin/plugin.h"
#include "scenes/android_bridge.h"
#include "support/engine_test.h"

namespace Harrow::Android {
namespace {

using engine::AndroidArguments;
using engine::Key;

class BridgeTest : public support::EngineTest {
protected:
    BridgeTest() { scenes::AddAndroidBridge(); }

    /// Makes `method` the only static method of the component's class, and keeps what it is sent.
    template <class Bridge>
    void Overhear(const std::string& method) {
        // The class holds a callback that writes to this fixture's list, so it must not be called
        // after the fixture is gone.
        engine::AndroidClass listener;
        listener.statics.DefineUnchecked(method, [this](const AndroidArguments& arguments) {
            calls.push_back(arguments);
            return engine::AndroidValue();
        });
        engine::AndroidBridge::Register(Bridge::Instance()->ClassName(), listener);
    }

    void Press(Key key) {
        engine::Input::Queue(key);
        Step();
    }

    /// Each scheduled notification, as "title in milliseconds".
    Lines Scheduled() {
        Lines lines;
        for (const auto& [id, entry] : plugin.Notifications().Entries()) {
            // Rounds up, so that a remainder lost below a millisecond doesn't make a wait of 500
            // read as 499.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(entry.due - engine::Time::Now());
            lines.push_back(fmt::format("{} in {}", entry.title, wait.count()));
        }
        return lines;
    }

    host::Plugin plugin;
    std::vector<AndroidArguments> calls;
};

TEST_F(BridgeTest, DeviceDataFallsBackUntilThePluginIsThere) {
    // Without the plugin, this stored value is what DeviceId() gives back; once installed, the
    // plugin's own id takes its place.
    Utility::DeviceId("stored");
    EXPECT_EQ(Utility::CountryCode(), "");
    EXPECT_EQ(Utility::VersionCode(), -1);
    EXPECT_EQ(Utility::DeviceId(), "stored");

    plugin.Install("jp");
    EXPECT_TRUE(Utility::Japanese());
    EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "jp");
    const std::string id = Utility::DeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(Utility::DeviceId(), id);
    EXPECT_NE(Utility::AdvertisingId(), id);

    // The given default of 7 comes back for an unknown method, a result of the wrong type and
    // arguments that don't match.
    EXPECT_EQ(UserData::CallStatic("noSuchMethod", {}, 7), 7);
    EXPECT_EQ(UserData::CallStatic("getCountryCode", {}, 7), 7) << "a result of another type";
    EXPECT_EQ(UserData::CallStatic("getVersionCode", {true}, 7), 7) << "an argument too many";

    // Device data is reached through this object, so once the step has removed it, the fallbacks
    // apply again.
    engine::Object::Find("AndroidManager")->Destroy();
    Step();
    EXPECT_FALSE(Utility::Japanese());
}

TEST_F(BridgeTest, TheCountrysNotificationsWaitOnlyWhileThePlayerIsAway) {
    plugin.Install("JP");
    Notification::Parameter reminder(1, "", "jp", "", 0);
    // Blanks and a plus sign are accepted: two days are 2 * 86400000 = 172800000 milliseconds.
    reminder.delay = " +2\n";
    reminder.delayType = Notification::Parameter::DelayType::Day;
    Notification::Parameter unreadable(2, "", "fixed", "", 500);
    // Text that is not wholly a number gives way to the 500 milliseconds from the constructor.
    unreadable.delay = "3x";
    Notification::Parameter endless(4, "", "endless", "", 600);
    // So does a delay too long to represent, here falling back to 600, instead of overflowing into
    // a wrong date.
    endless.delay = "99999999999999999";
    endless.delayType = Notification::Parameter::DelayType::Year;
    Notification::Instance()->jpParameter = {reminder, unreadable, endless};
    Notification::Instance()->usParameter = {{3, "", "us", "", 0}};

    // Pausing schedules the list for the plugin's country, and resuming withdraws whatever has not
    // come due.
    runtime.SetPaused(true);
    EXPECT_EQ(Scheduled(), (Lines{"jp in 172800000", "fixed in 500", "endless in 600"}));
    EXPECT_THAT(plugin.Notifications().TakeDue(), testing::IsEmpty());
    // After one second the waits of 500 and 600 are over, and the reminder has 172800000 - 1000
    // left.
    engine::Time::Skip(std::chrono::seconds(1));
    EXPECT_THAT(plugin.Notifications().TakeDue(), testing::SizeIs(2));
    EXPECT_EQ(Scheduled(), Lines{"jp in 172799000"});
    runtime.SetPaused(false);
    EXPECT_EQ(Scheduled(), Lines{});

    Notification::Use(false);
    runtime.SetPaused(true);
    EXPECT_EQ(Scheduled(), Lines{});
    // The default of -1 tells a stored "off" from a setting that was never written.
    EXPECT_EQ(engine::Prefs::GetInt(Notification::UseKey, -1), 0);
}

TEST_F(BridgeTest, AKeyCountsOnceASecondAndAtOnceAfterAResume) {
    struct Counter : AndroidBackButton {
        int count = 0;
        void Execute() override { ++count; }
    };
    auto& back = engine::Object::Create("Back").Add<Counter>();

    Press(Key::Back);
    Step(30);
    // Only 31 frames after the first press, so it falls within the same second and is ignored.
    Press(Key::Back);
    EXPECT_EQ(back.count, 1);

    // A pause and resume end the wait early, so the next press counts without the rest of the
    // second passing.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    Press(Key::Back);
    // This request comes within the new second. It is held rather than dropped: after 50 frames
    // the count is still 2, and later it rises once, to 3.
    back.ForceExecute();
    Step(50);
    EXPECT_EQ(back.count, 2);
    Step(200);
    EXPECT_EQ(back.count, 3);
}

TEST_F(BridgeTest, ListsAndLinksReachThePluginAsTexts) {
    Overhear<UrlScheme>("open");
    Overhear<AndroidMenuButton>("Show");
    engine::Object& target = Listening("Target");

    // An empty address sends nothing, which is why only two calls are recorded below.
    UrlScheme::Open("", "ignored", target, "Done");
    // The first part is sent as it is and only the second is escaped: the space, "#", "é" and "%"
    // change, while "&" stays.
    UrlScheme::Open("https://a.test/?q=", "a b#c&é%", target, "Done");
    // Each field is sent as one text joined over all items. The absent item leaves no place, and
    // B's missing icon leaves an empty one, as in "17301543_".
    AndroidMenuButton::Instance()->item = {
        AndroidMenuButton::Item{"A", R::drawable::ic_dialog_alert, target, "Done"}, std::nullopt,
        AndroidMenuButton::Item{"B"}};
    Press(Key::Menu);

    EXPECT_EQ(calls,
              (std::vector<AndroidArguments>{{"https://a.test/?q=a%20b%23c&%C3%A9%25", "Target", "Done"},
                                             {"A_B", "17301543_", "Target_", "Done_", "_"}}));
    EXPECT_EQ(JoinValues({"a", std::nullopt, "c"}), "a__c");
    // An absent value at the front adds one separator more than an absent value further along.
    EXPECT_EQ(JoinValues({std::nullopt, "b"}), "__b");
}

}  // namespace
}  // namespace Harrow::Android
