#include "core/main_manager.h"
#include "engine/render/image.h"
#include "framework/net/json_reader.h"
#include "fuzz/readers.h"
#include "screens/event/event_replies.h"
#include "screens/gift/gift_winodw.h"
#include "screens/gift/login_bonus.h"
#include "screens/ranking/ranking_manager.h"
#include "services/ads/ad_table.h"
#include "services/purchase/purchase_records.h"

namespace {

/// The same bytes as each kind of record, since a server may send anything in answer to anything.
template <class... Records>
void ReadAs(std::string_view bytes) {
    (JsonReader::Parse<Records>(bytes), ...);
}

}  // namespace

void fuzz::ReadReply(std::string_view bytes) {
    ReadAs<MainManager::UserStatus, MainManager::IncentiveFlag, GiftWinodw::Data, LoginBonus::LoginBonusFlag,
           RankingManager::RankList, Harrow::AdTable, HM::Purchase::ProductJson, HM::Purchase::PurchaseJson,
           event_replies::EventInformation, event_replies::RankList, event_replies::EventReward,
           event_replies::ServerDateTime>(bytes);
    // And as a picture, as the promotion's icon and page are sent.
    engine::Image::Decode(bytes);
}
