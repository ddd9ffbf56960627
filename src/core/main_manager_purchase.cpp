#include <algorithm>
#include <utility>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "framework/basic/debug.h"
#include "services/purchase/product_credit.h"
#include "services/purchase/purchase_manager.h"

namespace {

using HM::Purchase::PurchaseManager;

void RunOnce(MainManager::Action& action) {
    if (action)
        std::exchange(action, {})();
}

}  // namespace

void MainManager::InitPurchase(Action action) {
    if (Global::deviceId.empty())
        return;
    purchaseAction = std::move(action);
    PurchaseManager::Initialize(this, Global::deviceId);
}

void MainManager::OnInitializeSeccess(const HM::Purchase::ProductJson& products) {
    productJson = products;
    RunOnce(purchaseAction);
}

void MainManager::Purchase(const std::string& productId, bool init, Action onSuccess) {
    const auto& products = productJson.productList;
    if (products.empty()) {
        if (init)
            InitPurchase([this, productIdWork = productId] { Purchase(productIdWork, false); });
        return;
    }

    const auto product = std::ranges::find(products, productId, &HM::Purchase::ProductDto::productId);
    if (product == products.end())
        return;
    SetBuySuccessAction(std::move(onSuccess));
    PurchaseManager::Purchase(static_cast<int>(product - products.begin()) + 1);
}

void MainManager::BuySuccessDiamond(const HM::Purchase::PurchaseJson& purchase) {
    SaveData& save = *SaveData::instance;
    // The store delivers a payment until it hears that it was delivered, which a kill or a failure of its
    // own can keep it from hearing.
    if (save.IsCredited(purchase.transactionId)) {
        Debug::Log("BuySuccessDiamond : credited already");
        return;
    }

    const SaveData::Data before = save.data;
    try {
        CreditProduct(save.data, purchase.productId);
        RunOnce(buySuccessAction);
        save.SaveCredit(purchase.transactionId);
    } catch (...) {
        // The purchase stays pending and will come again, so this credit must not stand as well.
        save.data = before;
        throw;
    }
}
