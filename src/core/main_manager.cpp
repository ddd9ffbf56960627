/*
 * Drives what happens at start, pause, resume and quit. Start catches up the lives, counts the
 * launch and saves before it reports a first login or asks for the first dialog. Leave runs on a
 * pause or from ApplicationQuit and sets the away flag; a resume clears it and begins a new play
 * period. OnQuit acts only when Leave has run.
 */
#include "core/main_manager.h"

#include "core/dialog/message_window.h"
#include "core/dialog/touch_message.h"
#include "core/save/save_data.h"
#include "engine/device/application.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "framework/basic/game_settings.h"

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void MainManager::Receivers(engine::ReceiverTable<MainManager>& on) {
    on("InformationDialogPositive", &MainManager::InformationDialogPositive);
    on("InformationDialogNegative", &MainManager::InformationDialogNegative);
    on("CheckLatestVersion", &MainManager::ReceiveVersionCheck);
    on("Finish", &MainManager::Finish);
    on("SetRankingToStage", &MainManager::SetRankingToStage);
}

void MainManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(rewardManager, informationDialog, informationDialogTitle, positiveMessage,
                 positiveMessageVerCheck, informationDialogPositiveObject, informationDialogNegativeObject,
                 informationDialogPositiveLabel, informationDialogNegativeLabel);
}

void MainManager::OnCreate() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    // The first manager stays across scenes; a later one removes itself and leaves instance as it
    // is.
    if (instance) {
        object().SetActive(false);
        object().Destroy();
        return;
    }
    instance = this;
    object().KeepAcrossScenes();
}

void MainManager::Start() {
    SaveData::Data& record = SaveData::instance->data;
    bgm = object().Get<engine::AudioSource>();
    if (bgm && !record.muteFlag)
        bgm->Play();

    // This comes before the save below, because lives are counted from the last save.
    CatchUpLives();
    InitPlayTime();
    SaveUserStatus();
    // Saved before the server hears of a first login, or a kill would have it told again.
    const bool isFirstLogin = record.loginTotal == 1;
    // The first login is judged before this addition: a record with loginTotal 1 counts as one,
    // and is saved with 2.
    SaveData::AddTo(record.loginTotal, 1);
    SaveData::instance->Save();
    if (isFirstLogin)
        SaveFirstLogin();
    for (const Tbl_Present& present :
         SaveData::instance->UnreportedPresents(GameSettings::Current().gameServerName))
        ReportPresentTaken(present);

    // Taken before any dialog is asked for, since Show moves the buttons and places them from
    // these positions.
    positivePos = informationDialogPositiveObject->transform().Position();
    negativePos = informationDialogNegativeObject->transform().Position();
    OpenInformationDialog(TitleVerCheck);
    InitPurchase();
}

void MainManager::Update() {
    playTimeTotal += engine::Time::kDelta;
    // Leave has ended the play period, so there is none to keep until the player is back.
    if (!away)
        KeepPlayTime();
    RegenerateLives();
}

void MainManager::OnPause(bool paused) {
    if (paused)
        return Leave();

    away = false;
    InitPlayTime();
    CatchUpLives();
    InitNotification();
}

void MainManager::OnQuit() {
    if (!away)
        return;
    // The last save is where the next launch counts from, so it has to hold the lives of a long pause.
    CatchUpLives();
    SaveData::instance->Save();
    SetNotification();  // Again, because the bridge cancels every notification as it goes.
}

void MainManager::Leave() {
    away = true;
    SaveUserStatus();
    SaveUserLogin();
    SetNotification();
}

void MainManager::ApplicationQuit() {
    Leave();
    engine::Application::Quit();
}

engine::Routine MainManager::Wait() {
    // Looks once a step, until both reports have cleared their flags.
    while (sendUserStatus || sendUserLogin)
        co_await engine::NextStep();
    engine::Application::Quit();
}
