#pragma once

#include <initializer_list>
#include <map>

#include "scenes/kit/node.h"
#include "screens/shop/buy_diamond_button.h"

namespace scenes {

/// The parts of the shops that a scene wires to its own buttons and its manager.
struct Shops {
    /// One item's place in the item shop.
    struct Card {
        engine::Ref<BuyDiamondButton> button;
        engine::Ref<engine::Label> count;
    };

    engine::Ref<MessageWindow> shopWindow, diamondShopWindow;
    engine::Ref<BuyDiamondWindow> buyDiamondWindow;
    engine::Ref<engine::Label> diamondLabel;  ///< The balance in the item shop.
    std::map<BuyDiamondButton::ItemType, Card> cards;

    // Both throw for an item that is not on sale.

    BuyDiamondButton& ButtonFor(BuyDiamondButton::ItemType type) const { return *cards.at(type).button; }

    /// How many the player has. The scene's manager writes it.
    engine::Label& CountLabel(BuyDiamondButton::ItemType type) const { return *cards.at(type).count; }
};

/// The item shop, the diamond shop and their confirmations, all closed, and in front of every other dialog.
Shops AddShops(Node ui, std::initializer_list<BuyDiamondButton::ItemType> onSale);

}  // namespace scenes
