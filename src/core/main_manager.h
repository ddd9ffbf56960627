#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/routine.h"
#include "framework/android/notification.h"
#include "framework/net/game/json_manager.h"

/// Runs for the whole life of the application, and decides what happens at start-up, pause, resume and quit:
/// the music, the return of lives, the play time and the reports to the game server. It also shows the
/// server's information dialogs, switches the language of the captions, and credits purchases.
class MainManager : public engine::Component {
public:
    using Operation = Harrowmere::Behaviour::Web::Json::JsonManager::Operation;

    /// The server's answer to a status report.
    struct UserStatus {
        int user_id = 0;
        std::string deviceId;
        std::string user_state01, user_state02, user_state03, user_state04, user_state05;
        bool status = false;
        bool eof = false;

        void Read(JsonReader& json);
    };

    // The stored settings for the language of texts and of caption sprites, and their two values.
    static constexpr char settingLanguageKey[] = "Setting_Language_Key";
    static constexpr char settingButtonLanguageKey[] = "Setting_Language_Button_Key";
    static constexpr int languageJapanese = 0;
    static constexpr int languageEnglish = 1;

    static inline engine::Ref<MainManager> instance;
    static inline engine::Ref<engine::AudioSource> bgm;

    /// Up to three local notifications, each as a pair: for Japan, then for other countries. The first pair
    /// says that the lives are full again.
    std::vector<Harrow::Android::Notification::Parameter> Parameters{
        {0, "体力が全回復しました。", "プリンケット", "体力が全回復しました。", 0},
        {0, "Life was all recovered.", "Plinkett", "Life was all recovered.", 0},
    };

    double playTimeTotal = 0;  ///< In seconds, with the play period under way.
    int startTime = 0;         ///< When that period began, in seconds since the application started.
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

    void SetNotification();
    void InitNotification();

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

    Operation userStatusOperation;
    bool sendUserStatus = false;
    bool sendUserLogin = false;
    bool away = false;  ///< From `Leave` until the player is back.
    std::deque<Operation> operationList;
};
