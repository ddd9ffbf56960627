#pragma once

#include <string>
#include <vector>

#include "engine/purchasing/product.h"
#include "framework/net/purchase/json_base.h"

namespace HM::Purchase {

/// A product that the purchase server has on sale.
struct ProductDto {
    int id = 0;  ///< The server's number for it.
    std::string name;
    std::string productId;  ///< The store's id for it. Empty in a row that the server left absent.
    engine::ProductType productType = engine::ProductType::Consumable;
    int weekday = 0;
    std::string dayStart;
    std::string dayEnd;
    std::string start;
    std::string end;
    int buyCount = 0;

    void Read(JsonReader& json) {
        json("id", id);
        json("name", name);
        json("productId", productId);
        json("productType", productType);
        json("weekday", weekday);
        json("dayStart", dayStart);
        json("dayEnd", dayEnd);
        json("start", start);
        json("end", end);
        json("buyCount", buyCount);
    }
};

/// The purchase server's product list.
struct ProductJson : Json::JsonBase {
    std::vector<ProductDto> productList;

    void Read(JsonReader& json) {
        JsonBase::Read(json);
        json("productList", productList);
    }
};

enum class PurchaseStatus { Failed = -1, Purchased, Canceled, Refunded, Consumed, Tester };

/// The purchase server's verdict on a receipt.
struct PurchaseJson : Json::JsonBase {
    int id = 0;
    PurchaseStatus status = PurchaseStatus::Failed;  ///< It may hold a number that has no name.
    std::string transactionId;
    std::string productId;  ///< The store's id of the product that was verified.

    void Read(JsonReader& json) {
        JsonBase::Read(json);
        json("id", id);
        json("status", status);
        json("transactionId", transactionId);
        json("productId", productId);
    }
};

}  // namespace HM::Purchase
