#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/save/tables.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/routine.h"
#include "engine/widgets/label.h"
#include "framework/android/notification.h"
#include "framework/net/game/json_operation.h"
#include "services/purchase/purchase_listener.h"

class AdmobRewardManager;
class MessageWindow;
class TouchMessage;

/// Runs for the whole life of the application, and decides what happens at start-up, pause, resume and quit:
/// the music, the return of lives, the play time and the reports to the game server. It also shows the
/// server's information dialogs, switches the language of the captions, and credits purchases.
class MainManager : public engine::Component, public HM::Purchase::IPurchaseListener {
public:
    using Action = std::function<void()>;
    using JsonOperation = Harrowmere::Behaviour::Web::Json::JsonOperation;
    using Operation = std::shared_ptr<JsonOperation>;

    /// The occasions on which the server may have an information dialog to show.
    enum IncentiveParamsType { TitleRate, StageStartRate, StageResultRate, TitleVerCheck, Max };

    /// The server's answer to a status report.
    struct UserStatus {
        int user_id = 0;
        std::string deviceId;
        std::string user_state01, user_state02, user_state03, user_state04, user_state05;
        bool status = false;
        bool eof = false;

        void Read(JsonReader& json);
    };

    /// The server's information entries for one occasion.
    struct IncentiveFlag {
        struct Attribute {
            enum class Buttons { Both = 0, OkOnly = 1, NgOnly = 2 };
            enum class Reward { ContinueTickets = 1, Lives = 3, Diamonds = 21 };

            int id = 0;
            int activeFlg = 0;
            std::string startDatetime, endDatetime;
            int dispType = 0;
            int intervalType = 0;    ///< A version notice's version; otherwise more stages must be played.
            int intervalVolume = 0;  ///< Offered at every so many launches.
            int stateCode = 0;
            Buttons textCode{};
            int isOneTimeOnly = 0;
            Reward incentiveType{};
            int incentiveVolume = 0;  ///< How many of the reward. One below 1 gives nothing.
            std::string title, message, textOk, textNg, imageName, url;

            bool IsVersionNotice() const { return dispType == TitleVerCheck; }
            bool LastsUntilAnswered() const { return isOneTimeOnly == -1; }

            void Read(JsonReader& json);
        };

        std::vector<Attribute> incentive_list;

        void Read(JsonReader& json);
    };

    // The stored settings for the language of texts and of caption sprites, and their two values.
    static constexpr char settingLanguageKey[] = "Setting_Language_Key";
    static constexpr char settingButtonLanguageKey[] = "Setting_Language_Button_Key";
    static constexpr int languageJapanese = 0;
    static constexpr int languageEnglish = 1;

    static inline engine::Ref<MainManager> instance;
    static inline engine::Ref<engine::AudioSource> bgm;

    engine::Ref<AdmobRewardManager> rewardManager;  ///< Where the video buttons find it.

    engine::Ref<MessageWindow> informationDialog;
    engine::Ref<engine::Label> informationDialogTitle;
    engine::Ref<TouchMessage> positiveMessage;          ///< Handles OK for an ordinary entry.
    engine::Ref<TouchMessage> positiveMessageVerCheck;  ///< Handles it for a version notice.
    engine::Ref<engine::Object> informationDialogPositiveObject, informationDialogNegativeObject;
    engine::Ref<engine::Label> informationDialogPositiveLabel, informationDialogNegativeLabel;
    float dialogOpenTimer = 0;  ///< Seconds of `UpdateInformationDialog` until the dialog opens.

    /// Up to three local notifications, each as a pair: for Japan, then for other countries. The first pair
    /// says that the lives are full again.
    std::vector<Harrow::Android::Notification::Parameter> Parameters{
        {0, "体力が全回復しました。", "プリンケット", "体力が全回復しました。", 0},
        {0, "Life was all recovered.", "Plinkett", "Life was all recovered.", 0},
    };

    double playTimeTotal = 0;  ///< In seconds, with the play period under way.
    int startTime = 0;         ///< When that period began, in seconds since the application started.
    int keptTime = 0;          ///< When the record's play time was last brought up to date, likewise.
    bool stageSelectToRankingFlag = false;  ///< The ranking's back button leads to the stage map.

    /// Asks about the caption sprites when the flag is set, and about the texts otherwise.
    static bool GetLanguageIsJapanese(bool buttonCheckFlag);

    /// Each switches every loaded caption sprite, provided that its language is the chosen one.
    static void AllSpriteTranslationJapanese();
    static void AllSpriteTranslationEnglish();

    void InitUserStatus() { SaveUserStatus(); }
    void SaveUserStatus();

    /// Ends the play period: counts it, saves the record and reports it.
    void SaveUserLogin();
    void InitPlayTime();

    /// Adds the whole seconds played since the last call to the record, which every save then keeps.
    void KeepPlayTime();

    /// Tells the game server, whose present it is, that a present of the record's was taken, and saves its
    /// answer. Sent again at each launch to that server until it answers or refuses it for good; sent at most
    /// once a launch, and never when `present`, as the record holds it, was refused for good.
    static void ReportPresentTaken(const Tbl_Present& present);

    void SetNotification();
    void InitNotification();

    /// Asks the server what to show for an `IncentiveParamsType`. Each is asked for once in a run.
    void OpenInformationDialog(int dispType);
    void UpdateInformationDialog();
    void InformationDialogPositive();
    void InformationDialogNegative();

    /// With true, goes on from the version notice to the title's own entries.
    void CheckLatestVersion(bool verCheck);

    /// Sets the store up, and then runs the action. Nothing happens until the device has an id.
    void InitPurchase(Action action = {});

    /// Starts the purchase of a product that is on sale. With `init`, a store that is not ready is set up
    /// first, and `onSuccess` is dropped.
    void Purchase(const std::string& productId, bool init, Action onSuccess = {});
    void SetBuySuccessAction(Action action) { buySuccessAction = std::move(action); }

    /// Credits a verified purchase and saves the record, unless the record holds its payment already.
    void BuySuccessDiamond(const HM::Purchase::PurchaseJson& purchase);

    void ApplicationQuit();
    void Finish() { ApplicationQuit(); }

    /// Quits once no report is under way.
    engine::Routine Wait();

    void SetRankingToStage() { stageSelectToRankingFlag = true; }

    /// Starts the operation at once, unless others are waiting for their turn.
    void AddJsonOperation(Operation operation);
    void JsonOperationFinish();

    static void Receivers(engine::ReceiverTable<MainManager>& on);
    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// What the game does whenever the player goes, for a while or for good.
    void Leave();

    static void RegenerateLives();
    static void CatchUpLives();

    void SaveUserStatusFinish();
    void SaveUserStatusFailure() { sendUserStatus = false; }
    void SaveUserLoginFinish() { sendUserLogin = false; }
    static void SaveFirstLogin();

    void LoadIncentiveFlagSuccess(JsonOperation& request);
    static void LoadIncentiveFlagFailure();
    engine::Routine Offer(IncentiveFlag reply);
    void Show(const IncentiveFlag::Attribute& entry);

    /// A button's message carries a text where `CheckLatestVersion` takes a flag.
    void ReceiveVersionCheck(const std::string& flag) { CheckLatestVersion(flag == "true"); }

    void OnInitializeSeccess(const HM::Purchase::ProductJson& products) override;
    void OnInitializeFailed(const std::string&) override {}
    void OnPurchaseSeccess(const HM::Purchase::PurchaseJson& purchase) override {
        BuySuccessDiamond(purchase);
    }
    void OnPurchaseFailed(const std::string&) override {}
    void OnRegisterPurchaseDeferred(const engine::Product&) override {}
    void OnRestoreTransactionsSuccess(bool) override {}
    void OnRestoreTransactionsFailed(const std::string&) override {}

    Operation userStatusOperation;
    bool sendUserStatus = false;
    bool sendUserLogin = false;
    bool away = false;  ///< From `Leave` until the player is back.
    std::deque<Operation> operationList;

    /// A present by its server, player and id.
    using PresentKey = std::tuple<std::string, std::string, int>;
    std::set<PresentKey> presentsTold;  ///< Whose report went in this launch.

    std::array<bool, Max> incentiveMessageEndFlags{};
    std::optional<IncentiveFlag::Attribute> shownEntry;  ///< Until it is answered.
    engine::Vec3 positivePos{0}, negativePos{0};

    HM::Purchase::ProductJson productJson;  ///< Without products until the store is set up.
    Action purchaseAction;
    Action buySuccessAction;
};
