#pragma once

#include <string>
#include <vector>

#include "core/dialog/message_window.h"
#include "core/world/stage_gifts.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/drag_camera.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/scroll_panel.h"
#include "engine/widgets/sprite.h"

class BuyDiamondButton;
class Heart;
class StageIcon;

/// Runs the stage map: one world of the current mode as a path of buttons, the counters above it, and the
/// ready window, in which the player chooses items and spends a life to play.
class StageSelectManager : public engine::Component {
public:
    using Labels = std::vector<engine::Ref<engine::Label>>;

    /// The stages of one map scene. The number that ends a scene's name counts in these.
    static constexpr int stageIconTotal = 10000;

    // The Normal stage from which each item may be chosen, which is also the stage that comes with it.
    static constexpr int UNLOCK_ALL_COLOR_BUBBLE = StageGifts::UNLOCK_ALL_COLOR_BUBBLE;
    static constexpr int UNLOCK_BOMB_BUBBLE = StageGifts::UNLOCK_BOMB_BUBBLE;
    static constexpr int UNLOCK_SAME_COLOR_BUBBLE = StageGifts::UNLOCK_SAME_COLOR_BUBBLE;
    static constexpr int UNLOCK_REFLECTION = StageGifts::UNLOCK_REFLECTION;

    /// The next map to be built looks at how far the player has come, not at the stage last touched.
    static inline bool firstFlag = true;
    /// The next map to be built shows the current stage opening.
    static inline bool autoNextStageOpen = false;

    // The path.
    engine::Ref<engine::Sprite> background;
    std::vector<engine::Ref<StageIcon>> stageIcons;  ///< The templates of one row.
    float copyOffsetY = 0;                           ///< From one row to the next.
    engine::Ref<engine::DragCamera> dragCamera;
    engine::Ref<engine::HitArea> cameraDragCollider;  ///< Stretched along the whole path.
    engine::Ref<engine::Object> nextStageMarker;      ///< Stands at the first stage that is not cleared.
    engine::Ref<engine::Object> emptyNotice;          ///< Shown in a mode that has no stages.
    engine::Ref<engine::Particles> stageParticle;
    engine::Ref<engine::AudioSource> stageSound;
    engine::Ref<engine::Object> animeFilter;  ///< Swallows taps while a motion plays.

    // The buttons and counters around it.
    engine::Ref<engine::Object> backButton, nextWorldButton, prevWorldButton, difficultWorldButton;
    engine::Ref<engine::Label> restLifeText, timerLabel, diamondNum, stageStarNum;
    engine::Ref<Heart> heart;
    engine::Ref<engine::Object> asterAndGameFeatRight;  ///< Holds the icons of two ad companies.

    // The shops.
    engine::Ref<BuyDiamondButton> lifePointBuyWindow;
    engine::Ref<MessageWindow> shopWindow, diamondShopWindow;
    Labels shopLifeList, shopContinueList, shopStarBubbleList, shopLifeLimitPlusList;
    Labels shopAllColorList, shopSameColorList, shopBombBubbleList, shopReflectionList;

    // The ready window.
    engine::Ref<MessageWindow> readyWindow;
    engine::Ref<engine::Label> readyTitle;
    engine::Ref<engine::ScrollPanel> uiDraggablePanel;  ///< The strip of items.
    engine::Ref<engine::Object> goalWindow;             ///< Shown where there is no treasure.
    engine::Ref<engine::Object> treasureWindow, treasureItem, treasureNum;
    engine::Ref<engine::Sprite> treasureSprite;

    // The unlock message.
    engine::Ref<MessageWindow> unlockWindow;
    engine::Ref<engine::Sprite> unlockItemSprite;
    engine::Ref<engine::Label> unlockItemName, unlockPowerText;

    static void SetNextStageMotion() { autoNextStageOpen = true; }

    /// For the current stage, which has been cleared before when the flag is set.
    void OpenReadyWindow(bool clearFlag);

    /// Chooses or drops the `BubbleManager::Item` of that number, or offers it when there is none left.
    void UseItem(const std::string& itemNo);

    /// Sends a heart flying and then loads the stage. Without a life, it offers some.
    void Play();

    /// Grants and announces whatever comes with the current stage, which has just opened.
    void CheckUnlock();
    void OpenUnlockWindow(const std::string& unlockItemSpriteName, const std::string& unlockItemItemName,
                          const std::string& powerText);

    // Each of these changes what the next map shows. Its button then loads the scene again.
    void SetNextWorld();
    void SetPrevWorld();
    void SetDifficultWorld();  ///< From any other mode, back to Normal.
    void SetWednesdayWorld();
    void SetEvent1World();
    void SetCameraTargetIcon(const std::string& index);

    void OpenShopWindow() { shopWindow->Open(); }
    void OpenDiamondShopWindow() { diamondShopWindow->Open(); }
    void BuySuccessLifePoint();
    void SetRankingToStage();
    void HideAsterAndGameFeat() { asterAndGameFeatRight->SetActive(false); }

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<StageSelectManager>& on);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void InitStageIcon();
    void BuildRows(int world);
    void ShowModeButton();
    void PlaceMarker();
    void StartDragCamera();

    /// The current stage's button, or null when this world does not show it.
    StageIcon* CurrentIcon() const;

    // The three acts of a stage's opening.
    void StartNextStageMotion();
    void PlayStageParticle();
    void SetNextStageReadyWindow();

    void ShowItems();
    void ShowTreasure(bool cleared);
    void PlayStage();

    std::vector<engine::Ref<StageIcon>> stageIconsAll;  ///< In the order of their stages.
    bool firstReadyOpenFlag = true;
};
