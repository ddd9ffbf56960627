/*
 * Builds four windows and a burst of sparkles, and hands back the parts a scene needs. In the item
 * shop a card leads to the item offer and a plus button to the diamond shop, where a pack leads to
 * the pack offer. AddShops builds against that direction, since a button needs the window it
 * opens: the diamond shop with its pack offer first, then the item offer, and the item shop last.
 */
#include "scenes/shop_windows.h"

#include <fmt/core.h>

#include "engine/tween/widget_tween.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/flourish.h"
#include "scenes/kit/list.h"
#include "screens/shop/buy_button.h"
#include "screens/shop/diamond_balance.h"
#include "screens/shop/diamond_shop.h"
#include "services/purchase/diamond_pack.h"

namespace scenes {
namespace {

using ItemType = BuyDiamondButton::ItemType;

/// Each of these can be opened from the one before it.
enum Order { kItemShopOrder = 30, kItemOfferOrder, kDiamondShopOrder, kPackOfferOrder, kFlourishOrder };

constexpr float kShopWidth = 452;
constexpr float kHeaderRoom = 112;  ///< For the ribbon and the balance.
constexpr float kFooterRoom = 44;   ///< Clear of the corner ornaments.
constexpr float kCardPitch = 108;
constexpr float kCardsInView = 5.4f;  ///< The one that is cut off shows that the list goes on.
constexpr Vec2 kPackPitch{198, 200};
constexpr Vec2 kOfferSize{412, 540};
constexpr Vec2 kOfferPicture{0, 80};

// Filled by position but read by type, so the order must follow that of ItemType.
constexpr BuyDiamondButton::ItemTable<const char*> kCardNames{
    "ContinueTicket", "LifeUp",     "LifeLimitPlus",   "StarBubble",
    "AllColorBubble", "BombBubble", "SameColorBubble", "Reflection",
};

CallMethod AddFlourish(Node shops) {
    // kFlourishOrder is 34, the highest value in Order, so the sparkles show in front of the shop
    // windows.
    const Node panel = shops.AddPanel("Flourish", kFlourishOrder);
    auto& flourish = panel.Add<Flourish>();
    flourish.sound = panel.AddSound("Sound", "purchase");
    flourish.sparkles = panel.AddParticles(
        "Sparkles", kOfferPicture, {"twinkle_star", palette::kGold, 0.6f, "burst_ring"},
        {.count = 28, .lifetime = 1, .speed = 560, .gravity = 160, .startSize = 44, .endSize = 6});
    return {panel, "Play"};
}

DiamondBalance& AddBalance(const Dialog& dialog) {
    // The plate is 40 high, so it spans 52 to 92 below the dialog's top and stays within the 112
    // units of kHeaderRoom.
    const Node plate = dialog.AddSprite("Balance", "plate", {0, dialog.Top() - 72}, {170, 40}).object();
    plate.AddSprite("Diamond", "diamond", {-76, 0}, {48, 48});
    auto& balance = plate.Add<DiamondBalance>();
    balance.label = plate.AddLabel("Count", "", {2, 0}, Cream(24).Within(100));
    return balance;
}

/// On the end of a balance.
Button AddPlusButton(const DiamondBalance& balance, const MessageWindow& diamondShop) {
    // A child of the plate, which is 170 wide: at 82 the button is centred 3 units inside the
    // right end at 85.
    const Button plus = Button::Round(balance.object(), "Plus", Tone::Green, "icon_plus", {82, 0});
    plus.transform().SetScale(engine::Vec3(Button::kSmallestSide / 64));
    return plus.Opens(diamondShop);
}

/// What the two confirmations share. The offer sits on the button that accepts it.
template <class Offer>
Offer& AddOffer(const Dialog& dialog, Vec2 pictureSize) {
    // The inset spans y -4 to 164 and the text below it -80 to -16, so a lower picture or a taller
    // text has to move its neighbours.
    dialog.AddSprite("Stage", "inset", kOfferPicture, {dialog.InnerWidth() - 8, 168});
    auto& rays = dialog.AddSprite("Rays", "rays", kOfferPicture, {164, 164});
    rays.color = palette::kParchmentLight;
    rays.object().Add<engine::AngleTween>(0.0f, -360.0f, 24.0f).style = engine::WidgetTween::Style::Loop;

    const Button yes = dialog.AddAnswer("Yes", Tone::Green, "logo_28", Dialog::Slot::Left);
    // Yes comes first because the offer is a component on it, and No can be wired to the offer
    // only once that exists.
    auto& offer = yes.Add<Offer>();
    dialog.AddAnswer("No", Tone::Red, "logo_29", Dialog::Slot::Right).Sends(offer, "Close");
    offer.window = dialog.Window();
    offer.title = dialog.WindowFrame::AddTitle("");
    offer.itemSprite = dialog.AddSprite("Item", "", kOfferPicture, pictureSize);
    offer.text = dialog.AddLabel("Text", "", {0, -48}, SoftInk(21).Wrapped(dialog.InnerWidth() - 16, 64));
    offer.text2 = dialog.AddLabel("Question", "", {0, -122}, Ink(25).Within(dialog.InnerWidth() - 16));
    return offer;
}

BuyWindow& AddPackOffer(Node shops) {
    const Dialog dialog(shops, "PackOffer", kOfferSize, kPackOfferOrder);
    AddBalance(dialog);
    auto& offer = AddOffer<BuyWindow>(dialog, {180, 144});
    // The offer's object is the Yes button, so a touch on it also sends Close to the offer,
    // besides whatever BuyWindow does itself.
    offer.object().Add<TouchMessage>().sendObjects.push_back({offer.object(), "Close"});
    return offer;
}

BuyDiamondWindow& AddItemOffer(Node shops, const MessageWindow& diamondShop) {
    const Dialog dialog(shops, "ItemOffer", kOfferSize, kItemOfferOrder);
    auto& offer = AddOffer<BuyDiamondWindow>(dialog, {104, 104});
    offer.plusButton = AddPlusButton(AddBalance(dialog), diamondShop);

    const Node price = dialog.AddSprite("Price", "plate", {116, 24}, {96, 36}).object();
    price.AddSprite("Diamond", "diamond", {-36, 0}, {42, 42});
    offer.diamondText = price.AddLabel("Count", "", {13, 0}, Cream(22).Within(54));
    return offer;
}

/// Returns the label for its price.
engine::Label& AddPack(const Dialog& dialog, int index, BuyWindow& offer) {
    const Vec2 size = kPackPitch - 6.0f;
    const DiamondPack& pack = kDiamondPacks.at(index);
    const std::string picture = fmt::format("diamond_pack_{}", index + 1);
    const Vec2 first{-kPackPitch.x / 2, dialog.Top() - kHeaderRoom - size.y / 2};
    // Two columns, filled row by row. The first card is centred at x = -99; index 3 gives column 1
    // and row 1, so x = 99 and one pitch of 200 lower.
    const Vec2 at = first + kPackPitch * Vec2(index % 2, -(index / 2));

    const Button card(dialog, fmt::format("Pack{}", index + 1), at, size);
    const Node face = card.Face();
    // Compares addresses, so the last pack of the table gets the highlight however long the table
    // is.
    face.Add<engine::Sprite>(&pack == &kDiamondPacks.back() ? "row_highlight" : "row").size = size;
    face.AddSprite("Heap", picture, {-12, 26}, {130, 104});
    face.AddLabel("Amount", fmt::format("x{}", pack.diamonds), {88, 74},
                  Cream(24, palette::kBlueDark).Right());
    face.AddSprite("Tag", "button_gold", {0, -57}, {166, 60});

    auto& button = card.Add<BuyButton>();
    button.buyWindow = offer;
    button.itemId = ToString(pack.product);
    // Pack numbers start at 1: index 0 gives BuySuccessDiamond1 and diamond_pack_1. Reordering
    // kDiamondPacks therefore also changes which method and picture go with a product.
    button.buySuccessMethodName = fmt::format("BuySuccessDiamond{}", index + 1);
    button.itemSpriteName = picture;
    button.titleJp = fmt::format("ダイヤ x{}", pack.diamonds);
    button.titleEn = fmt::format("Diamond x{}", pack.diamonds);
    button.textJp = "ライフやアイテムと交換できます。";
    button.textEn = "Trade diamonds for lives and items.";
    return face.AddLabel("Price", "", {0, -55}, Cream(25, palette::kGoldDeep).Within(130));
}

MessageWindow& AddDiamondShop(Node shops, const CallMethod& flourish) {
    const Dialog dialog(shops, "DiamondShop", {kShopWidth, kHeaderRoom + 3 * kPackPitch.y + kFooterRoom},
                        kDiamondShopOrder);
    dialog.AddRibbon().AddSprite("Title", "diamond_shop");
    dialog.AddCloseButton().Closes(dialog);
    // Of the balances built here, this one alone is given the flourish for a gain; the item offer
    // gets it through buyCloseMethodList.
    AddBalance(dialog).onGain = flourish;

    BuyWindow& offer = AddPackOffer(shops);
    auto& shop = dialog.Add<DiamondShop>();
    int index = 0;
    // Pairs the six price fields with packs 0 to 5 in order. The at() in AddPack throws if the
    // table holds fewer.
    for (auto* price : {&shop.velue1, &shop.velue2, &shop.velue3, &shop.velue4, &shop.velue5, &shop.velue6})
        *price = AddPack(dialog, index++, offer);
    return dialog;
}

Shops::Card AddCard(const List& list, int index, ItemType type, BuyDiamondWindow& offer) {
    using Item = BuyDiamondButton;
    const Node card = list.AddRow(kCardNames[type], kCardPitch, index);
    card.AddSprite("Slot", "item_slot", {-140, 2}, {78, 78});
    card.AddSprite("Item", Item::itemSpriteName[type], {-140, 4}, {54, 54});
    // Right-aligned to x = -101, the slot's right edge (-140 + 39), so longer numbers grow to the
    // left across the slot.
    auto& count = card.AddLabel("Count", "", {-101, -28}, Cream(20).Right().Within(76));
    card.AddLabel("Title", Phrase{Item::titleJP[type], Item::titleEN[type]}, {-93, 26},
                  Ink(21).Left().Within(266));
    card.AddLabel("Text", Phrase{Item::textJP[type], Item::textEN[type]}, {-93, -14},
                  SoftInk(15).Left().Wrapped(168, 48));

    const Button buy(card, "Buy", Tone::Green, {130, -15}, {96, 56});
    buy.Face().AddSprite("Diamond", "diamond", {-19, 2}, {32, 32});
    buy.Face().AddLabel("Price", std::to_string(Item::itemPrice[type]), {17, 2},
                        Cream(24, palette::kGreenDark));

    auto& button = buy.Add<BuyDiamondButton>();
    button.itemType = type;
    button.buyDiamondWindow = offer;
    return {button, count};
}

void AddItemShop(Node root, std::initializer_list<ItemType> onSale, Shops& shops) {
    constexpr float kListRims = 14;
    // Three items give 3 x 108 + 14 = 338. Eight would need 864 for the rows alone, so the height
    // stops at 5.4 x 108 + 14 = 597.2 and the rest is reached by scrolling.
    const float listHeight =
        kCardPitch * std::min(static_cast<float>(onSale.size()), kCardsInView) + kListRims;
    const Dialog dialog(root, "ItemShop", {kShopWidth, kHeaderRoom + listHeight + kFooterRoom},
                        kItemShopOrder);
    dialog.AddTitle({.jp = "ショップ", .en = "Shop"});
    dialog.AddCloseButton().Closes(dialog);
    const DiamondBalance& balance = AddBalance(dialog);
    AddPlusButton(balance, *shops.diamondShopWindow);
    shops.shopWindow = dialog.Window();
    shops.diamondLabel = balance.label;

    // The header takes 68 units more than the footer, so the free space is centred 34 below the
    // dialog's middle.
    const List list(dialog, "List", {0, (kFooterRoom - kHeaderRoom) / 2}, {dialog.InnerWidth(), listHeight});
    int index = 0;
    // Rows follow the order of onSale. List an item once: a repeat would get a second row, while
    // the map keeps just the last card for its type.
    for (const ItemType type : onSale)
        shops.cards[type] = AddCard(list, index++, type, *shops.buyDiamondWindow);
}

}  // namespace

Shops AddShops(Node ui, std::initializer_list<ItemType> onSale) {
    const Node root = ui.AddGroup("Shops");
    const CallMethod flourish = AddFlourish(root);

    Shops shops;
    shops.diamondShopWindow = AddDiamondShop(root, flourish);
    shops.buyDiamondWindow = AddItemOffer(root, *shops.diamondShopWindow);
    shops.buyDiamondWindow->buyCloseMethodList = {flourish};
    AddItemShop(root, onSale, shops);
    return shops;
}

}  // namespace scenes
