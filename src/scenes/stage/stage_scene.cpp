/*
 * Assembles the stage scene and its endless variant around one StageModeManager. AddStage creates
 * the field and the manager, links them by message names, and then adds the HUD, the exits, the
 * offers and the shops, which store their windows and labels in the manager. The order matters:
 * endlessFlag is read while the HUD and exits are built, and the result window needs the score
 * that the HUD creates. Stocks such as lives or tickets are kept as lists of labels, since one
 * number is shown in several places. A normal stage gets the tutorial on top, and an endless run
 * does not.
 */
#include "core/world/world_manager.h"
#include "engine/device/application.h"
#include "engine/tween/widget_tween.h"
#include "play/stage/tutorial.h"
#include "scenes/kit/dialog.h"
#include "scenes/scenes.h"
#include "scenes/shop_windows.h"
#include "scenes/stage/field.h"
#include "scenes/stage/play_windows.h"
#include "scenes/stage/stage_hud.h"
#include "scenes/video_dialog.h"
#include "services/ads/video/video_ads_button_stage.h"
#include "services/purchase/purchase_manager.h"

namespace scenes {
namespace {

using ItemType = BuyDiamondButton::ItemType;

/// Shows an object for as long as a store purchase is in progress.
class WhilePurchasing : public engine::Component {
public:
    explicit WhilePurchasing(engine::Ref<engine::Object> shown) : shown(shown) {}

private:
    // Asks the purchase manager on every update instead of waiting for an event, so the object is
    // hidden again however the purchase ends. The component belongs on another object than the one
    // it shows, so that it does not depend on what it switches off.
    void Update() override { shown->SetActive(HM::Purchase::PurchaseManager::IsLoading()); }

    engine::Ref<engine::Object> shown;
};

/// A question about an item, with the item and the player's stock of it in the middle.
Dialog AddItemOffer(Node ui, std::string name, const Phrase& title, std::string_view icon,
                    StageModeManager::Labels& counts) {
    // The caller picks the list that the new count label joins, and that decides whose stock the
    // offer shows. The text starts without a phrase and is kept as the window's textMesh, to be
    // filled in from there.
    const Dialog dialog(ui, std::move(name), {420, 380});
    dialog.AddTitle(title);
    dialog.Window().textMesh =
        dialog.AddLabel("Text", "", {0, 106}, Ink(25).Wrapped(dialog.InnerWidth(), 70));

    const Node item = dialog.AddGroup("Item", {0, 0});
    item.AddSprite("Slot", "item_slot");
    item.AddSprite("Icon", icon, {0, 0}, {62, 62});
    counts.emplace_back(item.AddLabel("Count", "", {0, -60}, Ink(22)));
    return dialog;
}

void AddCountDown(const Dialog& offer, StageModeManager& stage) {
    const Node node = offer.AddGroup("CountDown", {0, offer.Top() + 92});
    node.AddSprite("Back", "countdown_back");
    auto& countDown = node.Add<CountDown>();
    countDown.backSprite = node.AddSprite("Ring", "countdown_ring");
    countDown.backSprite->fill = engine::Sprite::Fill::Radial;
    countDown.numberSprite = node.AddSprite("Number", "num_9");
    // The first digit, which has to agree with the sprite "num_9" chosen above.
    countDown.numberStart = 9;
    // Running out of time sends the same message as the No button, so both ways of declining lead
    // through OpenGameOver.
    countDown.sendObjects = {{stage.object(), "OpenGameOver"}};
    stage.countDown = countDown;

    // The count waits while a ticket is being bought.
    const Node waiting = offer.AddGroup("Purchasing", {118, 0}).Hidden();
    waiting.AddLabel("Text", Phrase{.jp = "購入中…", .en = "Buying…"}, {0, 0}, SoftInk(20));
    // The watcher goes on the offer, not on the hidden text itself. The count down gets the same
    // text as its frontObject, and that is how it learns of the purchase.
    offer.Add<WhilePurchasing>(waiting);
    countDown.frontObject = waiting;
}

void AddContinueOffer(Node ui, StageModeManager& stage) {
    const Dialog offer =
        AddItemOffer(ui, "Continue", {.jp = "バブル +8", .en = "+8 Bubbles"}, "ball", stage.shopContinueList);
    stage.continueWindow = offer.Window();
    AddCountDown(offer, stage);
    // The chain ends in AddCaption, so the field receives the caption and not the Button. Keep
    // AddCaption last when adding to the chain.
    stage.continueYesButton = offer.AddAnswer("Yes", Tone::Green, "", Dialog::Slot::Left)
                                  .Sends(stage, "Continue")
                                  .AddCaption("logo_1");
    stage.continueNoButton = offer.AddAnswer("No", Tone::Red, "", Dialog::Slot::Right)
                                 .Sends(stage, "OpenGameOver")
                                 .AddCaption("logo_31");

    // The billing component is put on the manager's object, not on the offer, so it does not
    // depend on whether that window is open.
    stage.continueTicketBuyButton = stage.object().Add<BillingControllerCustom>();
    stage.continueTicketBuyButton->billingProductId = Harrow::Android::BillingProductId::continueticket;
}

void AddBreakBubbleOffer(Node ui, StageModeManager& stage) {
    const Dialog offer = AddItemOffer(ui, "UseBreakBubble", {.jp = "ブレイクバブル", .en = "Break Bubble"},
                                      "block_26_1", stage.shopStarBubbleList);
    stage.starBubbleWindow = offer.Window();
    // Both answers go to the manager, No included. It gets CloseStarBubbleWindow instead of the
    // dialog closing by itself, so the manager hears of a refusal too.
    offer.AddAnswer("Yes", Tone::Green, "logo_28", Dialog::Slot::Left).Sends(stage, "UseStarBubble");
    offer.AddAnswer("No", Tone::Red, "logo_29", Dialog::Slot::Right).Sends(stage, "CloseStarBubbleWindow");
}

void AddRewardOffer(Node ui, StageModeManager& stage) {
    // The button component stands on a group of its own and has to exist before the dialog, which
    // takes it as an argument.
    auto& rewardButton = ui.AddGroup("RewardButton").Add<VideoAdsButtonStage>();
    rewardButton.stagemodemanager = stage;

    const VideoDialog offer(ui, "Reward", {.jp = "ラッキーチャンス", .en = "Lucky Chance"}, rewardButton);
    stage.rewardWindow = offer.Window();
    // BuyStop is also sent for the pause menu and for the shop window. A new window that
    // interrupts play needs the same message on its way out.
    offer.WhenClosed(stage.object(), "BuyStop");
    offer.text.object().Add<PhraseLabel>(
        Phrase{.jp = "動画を見てバブルをゲット！", .en = "Watch a video for an extra shot!"});
    offer.caption.object().Add<PhraseLabel>(
        Phrase{.jp = "このステージで使えます", .en = "For this stage only"});
    offer.prize.AddSprite("Bubble", "title_bubble_2", {0, 0}, {116, 116});
    offer.prize.AddLabel("Count", "+1", {56, -40},
                         Cream(52, palette::kGreenDark).Colored(palette::kGreenLight));
}

// Asks for four kinds of item and then fetches their buttons and count labels. An item looked up
// below must be among those requested here.
void AddStageShops(Node ui, StageModeManager& stage) {
    const Shops shops = AddShops(
        ui, {ItemType::ContinueTicket, ItemType::StarBubble, ItemType::LifeUp, ItemType::LifeLimitPlus});
    stage.shopWindow = shops.shopWindow;
    // Dereferences the shop window, so the assignment above has to come first.
    stage.shopWindow->closeFinishMethodList.push_back({stage.object(), "BuyStop"});
    stage.diamondShopWindow = shops.diamondShopWindow;
    stage.lifePointBuyButton = shops.ButtonFor(ItemType::LifeUp);
    stage.starBubbleBuyButton = shops.ButtonFor(ItemType::StarBubble);
    // These labels join the ones from the HUD and the offers. The ticket list, for example, ends
    // up with three: the HUD button, the continue offer and the shop.
    stage.shopContinueList.emplace_back(shops.CountLabel(ItemType::ContinueTicket));
    stage.shopStarBubbleList.emplace_back(shops.CountLabel(ItemType::StarBubble));
    stage.shopLifeList.emplace_back(shops.CountLabel(ItemType::LifeUp));
    stage.shopLifeLimitPlusList.emplace_back(shops.CountLabel(ItemType::LifeLimitPlus));
    stage.shopDiamondList.push_back(shops.diamondLabel);
}

void AddExits(Node ui, Node hud, StageModeManager& stage) {
    const std::string_view backCaption = stage.endlessFlag ? "back" : "back_2";
    // The braces are evaluated from left to right, so the pause menu is built before the result.
    // Going through both in one loop gives their buttons the same wiring.
    for (const Exits& exits :
         {AddPauseMenu(ui, hud, stage, backCaption), AddResultWindow(ui, stage, backCaption, true)}) {
        exits.retry.Sends(stage, "Retry");
        // Both Back messages are collected, one from the menu and one from the result, so the
        // manager can reach the two together.
        stage.backButtons.emplace_back(exits.back.Sends(stage, "StageBack").Message());

        // Playing on takes a life, so the button says how many there are.
        const Node lives = exits.retry.Face().AddGroup("Lives", {exits.retry.Size().x / 2 - 16, 28});
        lives.AddSprite("Heart", "life");
        stage.shopLifeList.emplace_back(
            lives.AddLabel("Count", "", {0, 2}, Cream(16, palette::kRedDark).Within(36)));
    }
    // Has to follow the loop, because AddResultWindow is what sets resultWindow.
    stage.resultWindow->stageManager = stage;
}

/// It shares the field's panel, so that single bubbles can be lifted above its dimming, and it takes no
/// touch.
void AddTutorial(Node ui, StageModeManager& stage) {
    // Three layers count from kLiftedDepth: the shade one below it, the lifted bubbles at it, and
    // the message with its hand three above.
    constexpr int kMessageDepth = Tutorial::kLiftedDepth + 3;
    const Node root = ui.AddGroup("Tutorial");
    auto& shade = root.AddSprite("Filter", "white", {0, 0}, engine::kDesignScreen);
    shade.color = palette::kNightDeep.WithAlpha(0.5f);
    shade.depth = Tutorial::kLiftedDepth - 1;

    const Node message = root.AddGroup("Message", {0, -96}).Hidden();
    message.AddSprite("Card", "row_highlight", {0, -3}, {440, 84}).depth = kMessageDepth;
    auto& window = root.Add<MessageWindow>();
    window.window = message;
    // The shade and the message both start hidden, and the MessageWindow holds both. The hand is a
    // child of the message, so it appears and disappears with it.
    window.fillter = Node(shade.object()).Hidden();
    window.textMesh = message.AddLabel("Text", "", {0, 0}, Ink(25).Within(410));
    window.textMesh->depth = kMessageDepth;
    // Clearing the stage sends Close to the root, where the MessageWindow sits.
    stage.clearCallMethodList.push_back({root, "Close"});

    const bool teachesSwap = WorldManager::GetStageNumber() == 2;
    // Positions are relative to the message, which lies at (0, -96). On stage 2 the hand is
    // therefore at (-68, -318) on the screen, and on any other stage at (60, -12).
    const engine::Vec3 pointedAt = teachesSwap ? engine::Vec3(-68, -222, 0) : engine::Vec3(60, 84, 0);
    auto& hand = message.AddSprite("Hand", "tutorial_hand", pointedAt);
    hand.depth = kMessageDepth;
    // On stage 2 the hand makes a short dip of 14 in 0.4 seconds. Otherwise it sweeps 110 to the
    // left in 1.1 seconds. PingPong brings it back the same way.
    auto& wave = hand.object().Add<engine::PositionTween>(
        pointedAt, pointedAt + (teachesSwap ? engine::Vec3(4, -14, 0) : engine::Vec3(-110, 0, 0)),
        teachesSwap ? 0.4f : 1.1f);
    wave.ease = engine::Ease::InOutSine;
    wave.style = engine::WidgetTween::Style::PingPong;

    auto& tutorial = root.Add<Tutorial>();
    tutorial.stageModeManager = stage;
    // Copies the link that AddStage made, so the stage must have its field before the tutorial is
    // added.
    tutorial.bubbleManager = stage.bubbleManager;
    tutorial.messageWindow = window;
}

StageModeManager& AddStage(Node ui, bool endless) {
    // An endless run is played on the Normal stages, whichever map was last open.
    ui.AddSprite("Background", endless ? "bg_3" : WorldManager::GetBackgroundSpriteName());
    BubbleManager& field = AddField(ui);

    const Node controller = ui.AddGroup("StageModeManager");
    auto& stage = controller.Add<StageModeManager>();
    // Set before the HUD and the exits are built: the first takes its heading from it, the second
    // its caption for Back.
    stage.endlessFlag = endless;
    stage.bubbleManager = field;
    stage.analyticsPageView = controller.Add<Harrowmere::Android::Analytics::AnalyticsPageView>();
    stage.analyticsPageView->atFirstFrame = true;
    // The field knows the manager just by these names. A successful shot sends RestTouchDecrement,
    // and CheckResult is sent from the field's diamondEnd list.
    field.shootSuccessCallMethodList.push_back({controller, "RestTouchDecrement"});
    field.diamondEndCallMethodList.push_back({controller, "CheckResult"});

    const Node hud = ui.AddPanel("Hud", kHudOrder);
    // Comes before AddExits, whose result window reads the score label made here.
    AddStageHud(hud, stage);
    AddExits(ui, hud, stage);
    AddContinueOffer(ui, stage);
    AddBreakBubbleOffer(ui, stage);
    AddRewardOffer(ui, stage);
    AddStageShops(ui, stage);
    return stage;
}

}  // namespace

void BuildStage() {
    const Node ui = Node::Screen();
    // The stage is an argument, so it is complete before AddTutorial starts, and the tutorial
    // joins the panel after the field.
    AddTutorial(ui, AddStage(ui, false));
}

void BuildEndless() {
    AddStage(Node::Screen(), true);
}

}  // namespace scenes
