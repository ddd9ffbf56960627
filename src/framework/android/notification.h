#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/android/android_base.h"

namespace Harrow::Android {

/// Local notifications. Those of its own lists are scheduled whenever the player leaves the game, and all
/// are cancelled when the player is back. Moments are in milliseconds since 1970, UTC.
class Notification : public AndroidBase<Notification> {
public:
    /// One notification.
    struct Parameter {
        enum class DelayType { Second, Minute, Hour, Day, Week, Month, Year };

        int id = 0;
        std::string ticker;
        std::string title;
        std::string text;
        std::string delay;  ///< A whole number of `delayType`, for `Init`.
        DelayType delayType = DelayType::Second;
        int64_t when = 0;
        int64_t time = 0;

        Parameter() = default;
        Parameter(int id, std::string ticker, std::string title, std::string text, int64_t delay);
        Parameter(int id, std::string ticker, std::string title, std::string text, int64_t when,
                  int64_t time);

        /// Sets both moments to `delay` from now, unless that is no number.
        void Init();
    };

    static constexpr char UseKey[] = "Notification.UseKey";

    std::vector<Parameter> jpParameter;  ///< For a device in Japan.
    std::vector<Parameter> usParameter;  ///< For any other.
    bool use = true;                     ///< The switch as last read or written.

    std::string ClassName() const override { return "com.harrowmere.notification.Notification"; }

    static int64_t CurrentTimeMillis();

    /// The stored switch. Setting it schedules or cancels at once.
    static bool Use();
    static void Use(bool value);

    /// These work on the list for the device's country. Cancelling takes every other notification too.
    static void SetNotification();
    static void CancelNotification();

    static void SetNotificationSchedule(const Parameter& parameter);
    static void SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                        const std::string& text, int64_t when, int64_t time);
    static void SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                        const std::string& text, int64_t delay);

    static void CancelNotificationAll() { Call("cancelNotificationAll"); }
    static void CancelNotificationSchedule(int id) { Call("cancelNotificationSchedule", {id}); }

    /// Takes away one that is being shown.
    static void CancelNotification(int id) { Call("cancelNotification", {id}); }

private:
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    std::vector<Parameter>& CountryList();
};

}  // namespace Harrow::Android
