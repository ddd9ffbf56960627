#include <algorithm>
#include <utility>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "services/purchase/billing_product_id.h"
#include "services/purchase/purchase_manager.h"

namespace {

using Harrow::Android::BillingProductId;
using HM::Purchase::PurchaseManager;

void Credit(SaveData::Data& record, const std::string& productId) {
    const struct {
        BillingProductId product;
        int& counter;
        int amount;
    } credits[] = {
        {BillingProductId::diamond1, record.diamondPoint, 1},
        {BillingProductId::diamond2, record.diamondPoint, 6},
        {BillingProductId::diamond3, record.diamondPoint, 12},
        {BillingProductId::diamond4, record.diamondPoint, 30},
        {BillingProductId::diamond5, record.diamondPoint, 60},
        {BillingProductId::diamond6, record.diamondPoint, 90},
        {BillingProductId::continueticket, record.continuePoint, 1},
        {BillingProductId::lifepoint, record.chancePoint, record.chanceMax},
    };
    for (const auto& credit : credits) {
        if (ToString(credit.product) == productId)
            SaveData::AddTo(credit.counter, credit.amount);
    }
}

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
    const SaveData::Data before = save.data;
    try {
        Credit(save.data, purchase.productId);
        RunOnce(buySuccessAction);
        save.Save();
    } catch (...) {
        // The purchase stays pending and will come again, so this credit must not stand as well.
        save.data = before;
        throw;
    }
}
