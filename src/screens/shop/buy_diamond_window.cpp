#include "screens/shop/buy_diamond_window.h"

#include "core/global.h"
#include "framework/net/game_server.h"

void BuyDiamondWindow::SendUserItemsData(Category itemCategory, ItemId itemId, int stageNumber, int itemNum,
                                         int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                         int diamondAfter) {
    JsonManager::Report(
        URL::InsertUserItems(),
        {Post::DeviceID,   Global::deviceId, Post::ItemCategory, itemCategory,     Post::ItemId,
         itemId,           Post::CoinType,   stageNumber,        Post::CoinUsage,  diamondValue,
         Post::CoinBefore, diamondBefore,    Post::CoinAfter,    diamondAfter,     Post::UserState1,
         itemNum,          Post::UserState2, itemBefore,         Post::UserState3, itemAfter,
         Post::AppVerStr,  Post::AppVer});
}
