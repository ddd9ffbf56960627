#pragma once

#include <array>
#include <vector>

#include "core/dialog/message_window.h"
#include "core/settings/gear_setting.h"
#include "engine/scene/routine.h"
#include "play/stage/count_down.h"
#include "play/stage/game_manager.h"
#include "play/stage/star_gauge.h"
#include "screens/shop/buy_diamond_button.h"
#include "services/analytics/analytics_page_view.h"
#include "services/purchase/billing_controller_custom.h"

/// Plays one stage: it counts the shots, judges the end of every turn, offers a continue and pays out the
/// result. With `endlessFlag` the stage is one of an endless run, which keeps a score and stores no stars.
///
/// `_result` holds the judging and the leaving, and `_offers` the windows that interrupt the play.
class StageModeManager : public GameManager {
public:
    using Labels = std::vector<engine::Ref<engine::Label>>;

    /// The shots that must be left at the clear for three stars, and for two.
    static constexpr int STAR_3_NUM = 8;
    static constexpr int STAR_2_NUM = 5;

    /// The last stars stored opened a new stage, which the map is yet to show.
    static inline bool firstClearFlag = false;

    bool endlessFlag = false;
    std::vector<CallMethod> clearCallMethodList;
    engine::Ref<Harrowmere::Android::Analytics::AnalyticsPageView> analyticsPageView;

    // The HUD.
    engine::Ref<engine::Label> stageNumberText;
    engine::Ref<engine::Label> restTouchLabel;
    engine::Ref<engine::Object> plusOneLabel;
    engine::Ref<engine::Object> clearBubbleA;  ///< The count of collectibles, shown once there are any.
    engine::Ref<engine::Label> clearBubbleARestLabel;
    engine::Ref<StarGauge> starGauge1;  ///< The band of the fewest shots.
    engine::Ref<StarGauge> starGauge2;
    engine::Ref<StarGauge> starGauge3;
    std::array<engine::Ref<engine::Object>, 3> starMarks;  ///< Each is shown while its star can be earned.
    std::vector<engine::Ref<TouchMessage>> backButtons;
    engine::Ref<GearSetting> gearSetting;

    // The offers.
    engine::Ref<MessageWindow> continueWindow;  ///< It also offers eight more shots.
    engine::Ref<engine::Sprite> continueYesButton;
    engine::Ref<engine::Sprite> continueNoButton;
    engine::Ref<CountDown> countDown;
    engine::Ref<BillingControllerCustom> continueTicketBuyButton;
    engine::Ref<MessageWindow> starBubbleWindow;
    engine::Ref<MessageWindow> rewardWindow;  ///< Offers one more shot at the start, in a scene that has one.

    // The shops.
    engine::Ref<MessageWindow> shopWindow;
    engine::Ref<MessageWindow> diamondShopWindow;
    engine::Ref<BuyDiamondButton> lifePointBuyButton;
    engine::Ref<BuyDiamondButton> starBubbleBuyButton;
    Labels shopLifeList;
    Labels shopContinueList;
    Labels shopStarBubbleList;
    Labels shopLifeLimitPlusList;
    Labels shopDiamondList;

    bool resultFlag = false;  ///< A clear, a continue offer or a game over stands.
    int starTotal = 0;        ///< What the finished play has earned.

    /// The shots left, never below 0.
    int restTouch() const { return restTouchValue; }
    void restTouch(int shots);

    void PlayPlusOneAnimation();

    static int StarsFor(int shotsLeft) {
        return shotsLeft >= STAR_3_NUM ? 3 : shotsLeft >= STAR_2_NUM ? 2 : 1;
    }

    /// Stores the stars of a clear in the current mode.
    static void SaveStarData(int stageNumber, int starTotal);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<StageModeManager>& on);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void UpdateTimer();
    void UpdateGauges();
    void UpdateCounters() const;
    void RestTouchDecrement() { restTouch(restTouch() - 1); }
    void PlayPlusOneAnimationEnd() { plusOneLabel->SetActive(false); }
    void GetDiamond();

    // Judging and leaving.
    void CheckResult();
    void Clear();
    void Fail();
    void MoveOnFrom(int stage);
    void ReportResult(const char* actionCategory) const;
    void SendEndlessScore() const;
    void OpenGameOver();
    void Retry();
    void StageBack();

    // The windows.
    void OfferReward();
    void AskToContinue() const;
    void OpenContinueWindow(std::string_view yes, std::string_view no);
    static engine::Routine OpenWhenStill(engine::Ref<MessageWindow> window);
    void Continue();
    void OnClickBubblePlusButton();
    void OnClickStarBubbleButton();
    void UseStarBubble();
    void CloseStarBubbleWindow();
    void OpenGearSetting();
    void OpenShopWindow();
    void OpenDiamondShopWindow() { diamondShopWindow->Open(); }
    void OpenLifePointBuyWindow() { lifePointBuyButton->OpenBuyWindow(); }
    void OpenStarBubbleBuyWindow() { starBubbleBuyButton->OpenBuyWindow(); }
    void BuySccessContinueTicket();
    void BuySuccessLifePoint();
    void BuySuccessStarBubble();

    int restTouchTotal = 0;
    int restTouchValue = 0;
    float playTime = 0;
    bool sendScoreFlag = false;  ///< An endless run's score goes out once from a scene, at most.
};
