/*
 * Puts the stage map's scene together around one StageSelectManager on the root node. The parts
 * are added in turn, and most of them store pointers to their widgets in the manager. The order
 * matters in places: the filter must exist before the purse and the back button copy it, the shops
 * before the ready window, and the ready window before the purse.
 */
#include "engine/tween/widget_tween.h"
#include "engine/widgets/panel.h"
#include "scenes/map/map_parts.h"
#include "scenes/scenes.h"
#include "screens/map/map_back_button.h"

namespace scenes {
namespace {

Shops AddMapShops(Node ui, StageSelectManager& manager) {
    using enum BuyDiamondButton::ItemType;
    // The lookups below ask for the types in this list, so an item added or removed here needs the
    // same change there.
    Shops shops = AddShops(ui, {LifeUp, LifeLimitPlus, ContinueTicket, StarBubble, AllColorBubble, BombBubble,
                                SameColorBubble, Reflection});
    manager.shopWindow = shops.shopWindow;
    manager.diamondShopWindow = shops.diamondShopWindow;
    manager.lifePointBuyWindow = shops.ButtonFor(LifeUp);
    // The manager takes a list of count labels per item, and this scene supplies one for each.
    manager.shopLifeList = {shops.CountLabel(LifeUp)};
    manager.shopLifeLimitPlusList = {shops.CountLabel(LifeLimitPlus)};
    manager.shopContinueList = {shops.CountLabel(ContinueTicket)};
    manager.shopStarBubbleList = {shops.CountLabel(StarBubble)};
    manager.shopAllColorList = {shops.CountLabel(AllColorBubble)};
    manager.shopBombBubbleList = {shops.CountLabel(BombBubble)};
    manager.shopSameColorList = {shops.CountLabel(SameColorBubble)};
    manager.shopReflectionList = {shops.CountLabel(Reflection)};
    return shops;
}

}  // namespace

void map::AddRays(Node parent, Vec2 at, float size, engine::Color color, int depth) {
    constexpr float kTurnTime = 18;
    engine::Sprite& rays = parent.AddSprite("Rays", "rays", at, Vec2(size));
    rays.color = color;
    rays.depth = depth;
    // The rays turn 20 degrees a unit of time, 360 / 18. The start and end angles look the same,
    // so the loop has no visible jump.
    rays.object().Add<engine::AngleTween>(0.0f, -360.0f, kTurnTime).style = engine::WidgetTween::Style::Loop;
}

void BuildStageSelect() {
    const Node ui = Node::Screen();
    auto& manager = ui.Add<StageSelectManager>();
    manager.background = ui.AddSprite("Background", "bg_3");
    manager.animeFilter = ui.AddBlocker("AnimeFilter").Hidden();
    // Its own panel, at the highest of the map's orders, lifts the filter over the windows as well
    // as the path.
    manager.animeFilter->Add<engine::Panel>(map::kFilter);

    map::AddPath(ui, manager);
    map::AddEmptyNotice(ui, manager);
    map::AddButtons(ui, manager);
    map::AddEventPopup(ui, manager);
    // The shops are built first, as an argument, because the item buttons in the ready window need
    // their purchase window.
    const Node start = map::AddReadyWindow(ui, manager, AddMapShops(ui, manager));
    map::AddPurse(ui, manager, start);
    map::AddUnlockWindow(ui, manager);
    map::AddPresents(ui);
    map::AddVideoOffer(ui);
    map::AddLoginBonus(ui, manager);

    ui.Add<MapBackButton>().animeFilter = manager.animeFilter;
    ui.ReportsView(map::kPage);
}

}  // namespace scenes
