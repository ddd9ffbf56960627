#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/time.h"
#include "engine/render/camera.h"
#include "framework/android/alert_dialog.h"
#include "framework/android/android_button.h"
#include "framework/android/drawable.h"
#include "services/ads/ad_setting.h"
#include "services/ads/ad_table.h"

namespace Harrow::Android::Ad {

/// A slot: a place in a scene where an ad may appear. Each load draws a company from the ad table and makes
/// an adapter, which talks to that company's class of the plug-in.
class AdController : public AndroidButton {
public:
    using Result = std::function<void(bool)>;
    using Slots = std::vector<engine::Ref<AdController>>;

    enum class AdType { Icon, Banner, Rectangle, Interstitial, Dialog };

    // What `adCompany` means for each kind of slot.
    enum class Icon { Nend, Aster, GameFeat, DirectTap };
    enum class Banner { Mediation, Nend, InMobi };
    enum class Rectangle {};
    enum class Interstitial {
        AdMob,
        GameFeat,
        Nend,
        Harrowmere,
        AppliPromotion,
        Mediation,
        iMobile,
        Zucks,
        AdGeneration
    };
    enum class Dialog { AdMob, Nend };

    enum class Company {
        None,
        Mediation,
        AdMob,
        Nend,
        Aster,
        GameFeat,
        DirectTap,
        Harrowmere,
        AppliPromotion,
        InMobi,
        iMobile,
        Zucks,
        AdGeneration
    };

    /// In pixels of the logical screen, from its top left corner.
    struct Square {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    /// The usual size of each kind's `target`.
    struct Scale {
        static constexpr engine::Vec3 Icon{80, 80, 1};
        static constexpr engine::Vec3 Banner{450, 80, 1};
        static constexpr engine::Vec3 Rectangle{300, 250, 1};
    };

    /// What a dialog slot says around its ad.
    struct AlertDialog {
        using Button = Android::AlertDialog::Button;

        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title;
        std::string message;
        Button positiveButton;
        Button neutralButton;
        Button negativeButton;
    };

    // The adapters, defined in ad_java_object.h.
    class AdJavaObject;
    template <Company>
    class Adapter;
    class Harrowmere;
    using Mediation = Adapter<Company::Mediation>;
    using AdMob = Adapter<Company::AdMob>;
    using Nend = Adapter<Company::Nend>;
    using Aster = Adapter<Company::Aster>;
    using GameFeat = Adapter<Company::GameFeat>;
    using DirectTap = Adapter<Company::DirectTap>;
    using AppliPromotion = Adapter<Company::AppliPromotion>;
    using InMobi = Adapter<Company::InMobi>;
    using iMobile = Adapter<Company::iMobile>;
    using Zucks = Adapter<Company::Zucks>;
    using AdGeneration = Adapter<Company::AdGeneration>;

    AdSetting adSetting = AdSetting::None;
    AdType adType = AdType::Icon;
    int adCompany = 0;                   ///< The last draw, as a member of the kind's enumeration, or -1.
    engine::Ref<engine::Object> target;  ///< Its position and scale place an icon, a banner or a rectangle.
    engine::Ref<engine::Camera> camera;  ///< The one that shows `target`.

    bool onActivate = true;    ///< Becoming active loads or shows, as `load` and `show` allow.
    bool onDeactivate = true;  ///< Becoming inactive closes the ad.
    bool onClick = true;       ///< A tap plays it.

    // How the plug-in makes the player wait for an interstitial. The times are in seconds.
    bool loadProgress = true;
    float loadLimit = 0.5f;
    float loadTimeOut = 5;
    bool showProgress = true;
    float showLimit = 0.5f;
    float showTimeOut = 5;

    bool load = false;             ///< Loads when it is played or activated.
    bool show = false;             ///< Shows as soon as it has loaded.
    bool showLaterLoad = false;    ///< Loads again after the ad was closed.
    bool applicationQuit = false;  ///< "Positive" quits the game.
    bool openUrl = false;          ///< "Neutral" opens the row's link.
    AlertDialog alertDialogJapanese;
    AlertDialog alertDialogEnglish;

    Result JudgeEvent;
    Result LoadEvent;
    Result ShowEvent;
    Result CloseEvent;
    bool IsLoaded = false;

    /// `finally` is answered once: false when the draw or the load fails, or else with the first result of
    /// showing or closing.
    void Play() { Play(Result()); }
    void Play(Result finally) { Play(load, show, {}, {}, {}, {}, std::move(finally)); }
    void Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult);
    void Play(bool load, bool show, Result judgeResult, Result loadResult, Result showResult,
              Result closeResult, Result finally = {});

    /// Closes the current ad, and draws anew as soon as there is a table.
    void Load();
    /// These draw at once, and leave the current ad open.
    void Load(Result result) { Load(std::move(result), loadProgress, loadTimeOut); }
    void Load(Result result, bool progress, float timeOut);
    void Load(Result result, bool progress, float timeOut, const AlertDialog& alertDialog);

    /// The result is false when the plug-in has not answered within the time-out.
    void Show() { Show(ShowEvent); }
    void Show(Result result) { Show(std::move(result), showProgress, showLimit, showTimeOut); }
    void Show(Result result, bool progress, float limit, float timeOut);
    void Show(AlertDialog& alertDialog) {
        Show(ShowEvent, showProgress, showLimit, showTimeOut, &alertDialog);
    }
    void Show(Result result, bool progress, float limit, float timeOut, AlertDialog* alertDialog);

    void Close();
    void Close(Result result);
    /// Closes the last banner in the plug-in only: the slot goes on as if it were open.
    void ForceBannerClose();

    /// Each answers its callback and forgets it.
    void Finally(bool result);
    void LastShowEvent(bool result);

    /// The slot's row for the device's country.
    std::optional<AdTable::Status> Status() const;
    /// The current adapter's id, or empty.
    std::string Id() const;
    Company SelectedCompany() const;
    Square AdSquare() const;

    // The plug-in's answers, which the manager passes on.
    void OnLoadStart() { Log("OnLoadStart"); }
    void OnLoadSuccess();
    void OnLoadFailure();
    void OnShowStart() { Log("OnShowStart"); }
    void OnShowSuccess();
    void OnShowFailure();
    void OnCloseStart() { Log("OnCloseStart"); }
    void OnCloseSuccess();
    void OnCloseFailure();
    void OnClickAd() { Log("OnClickAd"); }
    void OnLeaveApplication() { Log("OnLeaveApplication"); }
    void OnReturnFromAd() { Log("OnReturnFromAd"); }
    void OnCloseFinally();

    /// The slot's key shows a dialog.
    void Execute() override;
    void OnActivate();
    void OnDeactivate();
    void OnClick();
    void Positive();
    void Neutral();

    /// A second list of slots, apart from the manager's, for closing and removing them by id.
    static void AddAdControllerList(AdController* slot) { Enlist(AdControllerList, slot); }
    static void CloseAd(AdSetting setting);
    static void RemoveAd(AdSetting setting);

    /// Adds the slot to a list once, and drops the destroyed ones from it.
    static void Enlist(Slots& slots, AdController* slot);

    static void Receivers(engine::ReceiverTable<AdController>& on);
    void Describe(engine::Wiring& wiring) const override;

private:
    void OnEnable() override { OnActivate(); }
    void OnDisable() override { OnDeactivate(); }
    void PollKey() override;

    void LoadOnceTableComes();
    void OnDrawn(int column, const std::optional<AdTable::Status>& row);
    void SendLoad(AdJavaObject& adapter);
    void ShowDialog(AdJavaObject& adapter, AlertDialog& dialog);
    AlertDialog& LanguageDialog();

    /// Who serves this kind of slot for the current `adCompany`.
    Company DrawnCompany() const;
    void Log(std::string_view add) const;

    static inline Slots AdControllerList;

    // Shared, so that an adapter outlasts a call whose failure makes the slot drop it.
    std::shared_ptr<AdJavaObject> adJavaObject;
    std::shared_ptr<AdJavaObject> adJavaObjectBanner;
    void (AdController::*nextFrameAction)() = nullptr;
    Result finally;
    std::optional<engine::Time::Moment> showTimeLimit;  ///< Set while a show waits for its answer.
    bool waitsForTable = false;
};

}  // namespace Harrow::Android::Ad
