#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product's id in each store, by the store's name. A store that is not named uses the game's own id.
using StoreIds = std::map<std::string, std::string, std::less<>>;

/// Something that the game wants to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    StoreIds storeIds;
};

/// A product as the store knows it. One that has been paid for also has a transaction and a receipt.
struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string transactionId;
    std::string receipt;
};

}  // namespace engine
