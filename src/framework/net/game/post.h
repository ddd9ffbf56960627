#pragma once

namespace Harrowmere::Behaviour::Web::Json {

/// The keys of the game server's forms, spelt as the server expects them.
struct Post {
    static constexpr char DeviceID[] = "device_id";
    static constexpr char CountryCode[] = "country_code";
    static constexpr char UserName[] = "user_name";
    static constexpr char UserValue01[] = "user_value01";
    static constexpr char UserValue02[] = "user_value02";
    static constexpr char UserValue03[] = "user_value03";
    static constexpr char UserValue04[] = "user_value04";
    static constexpr char Period[] = "period";
    static constexpr char SortType[] = "sort_type";
    static constexpr char TotalPlaytime[] = "total_playtime";
    static constexpr char UserState1[] = "user_state01";
    static constexpr char UserState2[] = "user_state02";
    static constexpr char UserState3[] = "user_state03";
    static constexpr char UserState4[] = "user_state04";
    static constexpr char UserState5[] = "user_state05";
    static constexpr char ActionCategory[] = "action_category";
    static constexpr char ActionState01[] = "action_state01";
    static constexpr char ActionState02[] = "action_state02";
    static constexpr char ActionState03[] = "action_state03";
    static constexpr char DispType[] = "disp_type";
    static constexpr char AppVerStr[] = "app_ver";
    static constexpr char AppVer[] = "2";  ///< Not a key: the value sent under `AppVerStr`.
    static constexpr int AppVerCode = 28;
    static constexpr char ItemCategory[] = "item_category";
    static constexpr char ItemRank[] = "item_rank";
    static constexpr char ItemBefore[] = "item_before";
    static constexpr char ItemAfter[] = "item_after";
    static constexpr char CompleteStatus[] = "complete_status";
    static constexpr char PruductId[] = "pruduct_id";
    static constexpr char CashValue[] = "cash_value";
    static constexpr char OrderNumber[] = "order_number";
    static constexpr char Id[] = "id";
    static constexpr char ItemId[] = "item_id";
    static constexpr char CoinType[] = "coin_type";
    static constexpr char CoinUsage[] = "coin_usage";
    static constexpr char CoinBefore[] = "coin_before";
    static constexpr char CoinAfter[] = "coin_after";
    static constexpr char PresentId[] = "present_id";
    static constexpr char EventId[] = "event_id";
    static constexpr char TypeId[] = "type_id";
    static constexpr char UserValue1[] = "user_value01";
    static constexpr char UserValue2[] = "user_value02";
    static constexpr char UserValue3[] = "user_value03";
    static constexpr char UserValue4[] = "user_value04";
    static constexpr char UserValue5[] = "user_value05";
    static constexpr char UserValue6[] = "user_value06";
    static constexpr char UserValue7[] = "user_value07";
    static constexpr char LoginDateTime[] = "login_datetime";
};

}  // namespace Harrowmere::Behaviour::Web::Json
