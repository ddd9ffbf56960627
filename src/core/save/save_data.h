#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rank_row.h"
#include "core/save/orm_access.h"

/// The player's progress. It is loaded once, changed in place by everyone, and written as a whole by `Save`
/// whenever a change has been shown to the player or told to a server, so that a kill loses none of it.
class SaveData : public engine::Component {
public:
    struct Data {
        int user_id = 0;       ///< Issued by the game server, as the next.
        std::string deviceId;  ///< Empty until then.
        std::string userName = "Player";
        std::vector<int> stageStars;          ///< The best stars of each Normal stage, from stage 1 on.
        std::vector<RankRow> localScoreList;  ///< This run's endless results, best first. Not stored.
        double playTime = 0;                  ///< In seconds.
        int loginTotal = 0;                   ///< Launches.
        int chancePoint = 5;                  ///< Lives.
        float addChanceTimer = 0;             ///< Seconds until the next life.
        int64_t logoutTime = 0;               ///< In ticks of the local clock.
        int continuePoint = 0;                ///< Continue tickets.
        int continueLoginTotal = 0;           ///< Days of logging in without a gap.
        int totalLoginDay = 0;
        bool muteFlag = false;
        bool notificationFlag = false;  ///< Set when the notification is off.
        int starBubblePoint = 0;        ///< Break bubbles.
        int chanceMax = 5;              ///< Lives come back up to this many.
        int allColorBubblePoint = 0;
        int bombBubblePoint = 0;
        int sameColorBubblePoint = 0;
        int diamondPoint = 0;
        int reflectionPoint = 0;
        int videoAdsHeartNum = 0;
        int videoAdsDaily = 0;
    };

    /// The stars of the other modes, as `stageStars`.
    struct StageStarsData {
        std::vector<int> difficult;
        std::vector<int> wednesday;
        std::vector<int> eventStage1;
    };

    /// After this many refusals an information dialog is no longer offered.
    static constexpr int NoSumMax = 5;

    static inline engine::Ref<SaveData> instance;
    static inline bool initFlag = true;  ///< The record is still to be loaded in this process.

    engine::Ref<ORMAccess> oRMAccess;
    bool loadFlag = true;
    bool saveFlag = true;
    float addChanceTime = 1800;  ///< Seconds for one life to come back.
    Data data;
    StageStarsData stageStarsData;

    /// Adds to a counter of the record, which neither overflows nor drops below 0, whatever the amount.
    static void AddTo(int& counter, int amount);

    /// The star list of a `Game_Mode`, from 0 to 3.
    std::vector<int>& StarsOf(int gameMode);

    void Load();

    /// Writes the whole record. A save that cannot be written stops the game, and leaves the file as it was.
    void Save(bool commitFlag = false);

    /// Saves the record together with these writes of `oRMAccess`, in one transaction.
    void SaveWith(const std::function<void()>& writes);

    /// Saves the record together with the store's id of the payment that it was just credited with, so that
    /// the payment counts once however often the store delivers it. An empty id is saved as `Save` does.
    void SaveCredit(const std::string& transactionId);
    bool IsCredited(const std::string& transactionId);

    /// Grants a present of a game server's by `grant`, and saves the record with the present in the same
    /// transaction, so that it is granted once however often its server offers it. Nothing is granted for one
    /// that the record holds already. A present is known by its server, its player and its id, since every
    /// server numbers its own.
    void SavePresent(const Tbl_Present& present, const std::function<void()>& grant);
    bool IsPresentTaken(const Tbl_Present& present) { return TakenPresent(present).has_value(); }
    /// The record's row of a present taken, which tells what became of its report.
    std::optional<Tbl_Present> TakenPresent(const Tbl_Present& present);
    /// Its server has answered the report that it was taken, or refused it for good.
    void SavePresentReported(const Tbl_Present& present, Tbl_Present::Report report);
    /// This server's, whose report has had no answer yet.
    std::vector<Tbl_Present> UnreportedPresents(const std::string& server);

    /// As `SavePresent`, for an information dialog that is shown until it is answered and was accepted: its
    /// reward is paid once, whatever becomes of the stored settings that keep the answer.
    void SaveDialogAccepted(int dialogId, const std::function<void()>& grant);
    bool IsDialogAccepted(int dialogId);

    /// Saves the stars of a stage with the record, which holds what came with them.
    void StageSave(int gameMode, int stage, int stars);
    void SaveScore(int score);  ///< With the record, as `StageSave`.
    std::vector<Tbl_Score> GetScore();

    /// Writes the file-backed key-value store to its file. The record itself is not kept there.
    static void Commit();

    // The answers to the information dialogs live in the stored settings.

    /// One decimal digit for each entry, from the units up: 1 when it was accepted.
    static int incentiveParam();
    static void incentiveParam(int value);
    static void SaveDialogOkIdList(int index, bool flag);
    static bool GetDialogOkIdList(int index);
    static void SaveDialogNoIdList(int index);  ///< Counts one more refusal.
    static int GetDialogNo(int index);
    static bool GetDialogNoIdList(int index) { return GetDialogNo(index) >= NoSumMax; }

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override;
    void OnQuit() override { Save(); }

    void LoadStage();
    void WriteRecord();

    /// Runs the writes in one transaction. One that fails stops the game, with the file left as it was.
    void Write(const std::function<void()>& writes);

    /// Runs a use of the file, whose failure stops the game: it cannot go on with a record that it cannot
    /// read or keep.
    template <class Lookup>
    auto UseFile(const Lookup& lookup) -> decltype(lookup());

    /// Grants, and saves the record with the grant's id by `keep`, unless the record holds that id already.
    void SaveOnce(bool held, const std::function<void()>& grant, const std::function<void()>& keep);
};
