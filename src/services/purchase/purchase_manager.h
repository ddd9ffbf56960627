#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/purchasing/store_listener.h"
#include "framework/net/purchase/json_controller.h"
#include "services/purchase/purchase_listener.h"

namespace HM::Purchase {

using ProductParameter = engine::ProductDefinition;

/// The purchase flow, one purchase at a time: the store takes the payment, the purchase server verifies the
/// receipt, the listener credits it, and only then is it confirmed to the store. Whatever stops it on the
/// way, the store keeps it and delivers it again, and it is verified again once the store is set up, or when
/// the player next asks for that product.
class PurchaseManager : public engine::StoreListener {
public:
    enum class InitializeStatus { Idle, Loading, Complete };

    using HistoryRequest = std::shared_ptr<Json::JsonController<Json::JsonBase>>;

    /// Made on first use. It holds the state of the flow, and outlives every scene.
    static PurchaseManager& Instance();

    static bool HasNetworkConnection();
    static InitializeStatus IsInitialized() { return Instance().initializeStatus; }
    static bool IsLoading() { return Instance().isLoading; }  ///< A purchase is in progress.

    /// Fetches the product list and sets the store up with it. The listener must last as long as the game.
    static void Initialize(IPurchaseListener* listener, const std::string& generateId);

    /// Buys the product at this place in the product list, counted from 1.
    static void Purchase(int position);

    static void RestoreNonConsumableIOS();

    /// Each reports a failed purchase to the server.
    static HistoryRequest InsertHistoryPurchaseFailed(const std::string& error);
    static HistoryRequest InsertHistoryPurchaseFailed(int status, int userId, int productId,
                                                      const std::string& language, const std::string& store,
                                                      const std::string& transactionId,
                                                      const std::string& payload, const std::string& receipt,
                                                      const std::string& appVer, const std::string& model,
                                                      const std::string& error);

private:
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& purchased) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;
    void OnInitialized(engine::Purchasing& controller, engine::StoreExtensions extensions) override;

    void RequestProductList();
    void OnGetProductListSuccess(const ProductJson& json);
    void OnGetProductListFailed();
    void OnInitializeFailed(const std::string& error);

    void StartPurchase(int position);
    void OnInitializedProcessPurchase(engine::Product product);
    void CheckReceipt(const std::string& receipt);
    void OnPurchaseServerSeccess(const PurchaseJson& reply);
    void FollowVerdict(const PurchaseJson& reply);
    void OnPurchaseServerFailed();
    void OnPurchaseFailed(const std::string& error);
    void Abandon(const std::string& error);
    void EndPurchase();

    /// Verifies the next payment that the store delivered outside a purchase, if nothing else is under way.
    void VerifyWaiting();
    void VerifyWaitingLater();

    const engine::Product* GetPurchasedProduct(const engine::Product& product) const;
    void AddPurchasedProduct(const engine::Product& product);
    void RemovePurchasedProduct(const engine::Product& product);

    void OnRegisterPurchaseDeferred(const engine::Product& product);
    void OnRestoreTransactionsSuccess(bool result);
    void OnRestoreTransactionsFailed(const std::string& error);

    /// Calls the listener, if there is one. The flow goes on even when it throws.
    void Tell(auto report, const auto& argument);

    static inline engine::Ref<PurchaseManager> _purchaseManager;

    IPurchaseListener* _purchaseListener = nullptr;
    std::string _generateId;
    ProductJson _productJson;
    engine::Purchasing* StoreController = nullptr;
    engine::StoreExtensions ExtensionProvider;
    InitializeStatus initializeStatus = InitializeStatus::Idle;

    bool isLoading = false;
    std::string ProductId;
    std::optional<ProductDto> CurrenrtProductDto;
    std::optional<engine::Product> CurrenrtProduct;
    std::shared_ptr<Json::JsonController<PurchaseJson>> _jsonController;  ///< The verification in flight.
    std::vector<engine::Product> _purchasedProductList;  ///< Paid for, and not yet verified and confirmed.
    std::set<std::string> _verifiedTransactions;         ///< Those of the list verified unasked in this run.
};

}  // namespace HM::Purchase
