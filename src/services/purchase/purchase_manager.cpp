/*
 * Takes a payment from the store to the server for checking, then to the listener for credit, and
 * only then confirms it to the store. Initialize fetches the product list and opens the store with
 * it; Purchase then starts one purchase at a time, guarded by isLoading. Until the confirmation
 * the store keeps the payment as pending, so a failure on the way does not lose it. Payments that
 * arrive outside the current purchase wait in a list, which VerifyWaiting works through whenever
 * the flow is idle. Each path that ends a purchase posts that check again.
 */
#include "services/purchase/purchase_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/device/application.h"
#include "engine/device/log.h"
#include "engine/purchasing/purchasing.h"
#include "engine/scene/bind.h"
#include "framework/basic/debug.h"
#include "framework/net/game/url.h"
#include "framework/net/routine_host.h"
#include "framework/net/secrets.h"

namespace HM::Purchase {
namespace {

using engine::Application;
using engine::Product;
using Harrowmere::Behaviour::Web::Json::URL;

constexpr const char* kOffline = "通信ができません";
constexpr const char* kBusy = "他の課金処理が実行中です";
constexpr const char* kNoSuchProduct = "商品が存在しません";

// The names start at Failed, which is -1, so a status is looked up at its number plus one:
// Purchased is 0 and finds entry 1.
constexpr const char* kStatusNames[] = {"Failed", "Purchased", "Canceled", "Refunded", "Consumed", "Tester"};
// This table and the next are indexed by the reason's value, so they must keep the order of their
// enums.
constexpr const char* kInitializationFailureNames[] = {"PurchasingUnavailable"};
constexpr const char* kPurchaseFailureNames[] = {"UserCancelled", "ProductUnavailable", "Unknown"};

// The status comes from the server's reply and may hold a number without a name. The test relies
// on the values from Failed to Tester having no gaps.
bool IsKnown(PurchaseStatus status) {
    return status >= PurchaseStatus::Failed && status <= PurchaseStatus::Tester;
}

std::string ToString(PurchaseStatus status) {
    const int number = static_cast<int>(status);
    // A number outside the table is printed as it is, so 9 gives "9" and does not read past the
    // end.
    return IsKnown(status) ? kStatusNames[number + 1] : std::to_string(number);
}

engine::StoreIds StoreIdsOf(const std::string& productId) {
    if (Application::IsEditing())
        return {{"EditorStore", "dummy"}};
    if (Application::IsAndroid())
        return {{"GooglePlay", productId}};
    if (Application::IsApple())
        return {{"AppleAppStore", productId}};
    return {};
}

// No handlers are passed, so the outcome shows only in the request that the caller gets back.
PurchaseManager::HistoryRequest SendHistory(const FormPairs& pairs) {
    return Json::JsonController<Json::JsonBase>::Create(URL::Purchase("InsertHistoryPurchaseFailed"), {}, {},
                                                        pairs);
}

}  // namespace

// Takes a pointer to a listener method and its argument. Without a listener the report is dropped,
// so callers need no test of their own.
void PurchaseManager::Tell(auto report, const auto& argument) {
    if (_purchaseListener)
        engine::Log::Guard([&] { std::invoke(report, *_purchaseListener, argument); });
}

PurchaseManager& PurchaseManager::Instance() {
    return RoutineHost(_purchaseManager, "PurchaseManager");
}

bool PurchaseManager::HasNetworkConnection() {
    return Application::IsOnline();
}

void PurchaseManager::Initialize(IPurchaseListener* listener, const std::string& generateId) {
    PurchaseManager& flow = Instance();
    // Both refusals come before the new listener is stored, so they go to the one registered
    // earlier, if any, and a purchase under way keeps its listener and its generateId.
    if (!HasNetworkConnection())
        return flow.OnInitializeFailed(kOffline);
    if (flow.isLoading)
        return flow.OnInitializeFailed(kBusy);

    flow._generateId = generateId;
    flow._purchaseListener = listener;
    flow.EndPurchase();
    // The null listener has been stored by now, so this failure shows only in the log.
    if (!listener)
        return flow.OnInitializeFailed("IPurchaseListenerが登録されていません");
    flow.RequestProductList();
}

void PurchaseManager::RequestProductList() {
    // Emptied first, so that a failed fetch leaves no earlier products to buy.
    _productJson = {};
    Json::JsonController<ProductJson>::Create(
        URL::Purchase("GetProductList"), engine::Bind(this, &PurchaseManager::OnGetProductListSuccess),
        engine::Bind(this, &PurchaseManager::OnGetProductListFailed), {});
}

void PurchaseManager::OnGetProductListSuccess(const ProductJson& json) {
    _productJson = json;
    std::vector<ProductParameter> products;
    for (const ProductDto& row : json.productList) {
        // A row without a store id is not offered to the store but stays in _productJson, because
        // Purchase counts its positions over the full list.
        if (!row.productId.empty())
            products.push_back({row.productId, row.productType, StoreIdsOf(row.productId)});
    }
    engine::Purchasing::Initialize(*this, std::move(products));
}

void PurchaseManager::OnGetProductListFailed() {
    Tell(&IPurchaseListener::OnInitializeFailed, "商品リストの取得に失敗しまいした");
}

void PurchaseManager::OnInitialized(engine::Purchasing& controller, engine::StoreExtensions extensions) {
    // Tested again, as the connection may have gone since Initialize looked.
    if (!HasNetworkConnection())
        return OnInitializeFailed(engine::InitializationFailureReason::PurchasingUnavailable);

    StoreController = &controller;
    ExtensionProvider = extensions;
    if (extensions.apple) {
        extensions.apple->RegisterPurchaseDeferredListener(
            engine::Bind(this, &PurchaseManager::OnRegisterPurchaseDeferred));
    }

    // Set before the listener is called, so that it may start a purchase from inside the call. The
    // store controller has to be in place by then, since StartPurchase uses it untested.
    initializeStatus = InitializeStatus::Complete;
    try {
        if (_purchaseListener)
            _purchaseListener->OnInitializeSeccess(_productJson);
    } catch (const engine::Unrecoverable&) {
        throw;
    } catch (const std::exception& error) {
        // A listener that could not take the product list closes the flow again: Purchase and
        // VerifyWaiting both refuse to run unless the status is Complete.
        initializeStatus = InitializeStatus::Idle;
        Debug::LogError(error.what());
    }
    // The store may have delivered old payments before the status was Complete, when VerifyWaiting
    // had to pass them over.
    VerifyWaitingLater();
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
    // The listener hears twice, first this general message and then the name of the reason.
    Tell(&IPurchaseListener::OnInitializeFailed, "初期化処理に失敗しました");
    OnInitializeFailed(kInitializationFailureNames[static_cast<int>(reason)]);
}

void PurchaseManager::OnInitializeFailed(const std::string& error) {
    Debug::LogError("PurchaseManager.OnInitializeFailed(error:" + error + ")");
    Tell(&IPurchaseListener::OnInitializeFailed, error);
}

void PurchaseManager::Purchase(int position) {
    PurchaseManager& flow = Instance();
    if (!HasNetworkConnection())
        return flow.OnPurchaseFailed(kOffline);
    if (flow.initializeStatus != InitializeStatus::Complete)
        return flow.OnPurchaseFailed("初期化処理が終わっていません");
    if (flow.isLoading)
        return flow.OnPurchaseFailed(kBusy);
    flow.StartPurchase(position);
}

void PurchaseManager::StartPurchase(int position) {
    // Positions count from 1: 3 picks productList[2], and 0 is refused, as is a number above the
    // list's size.
    if (position < 1 || position > std::ssize(_productJson.productList))
        return Abandon(kNoSuchProduct);

    // Has to precede InitiatePurchase, because ProcessPurchase tells the player's own purchase
    // from an old one by isLoading and ProductId.
    isLoading = true;
    CurrenrtProduct.reset();
    CurrenrtProductDto = _productJson.productList[position - 1];
    ProductId = CurrenrtProductDto->productId;

    const Product* product = StoreController->FindProduct(ProductId);
    if (!product)
        return Abandon(kNoSuchProduct);
    // A payment for this product that still waits is verified in place of a new purchase, so the
    // player is not charged a second time.
    if (const Product* paid = GetPurchasedProduct(*product))
        return OnInitializedProcessPurchase(*paid);
    if (!product->availableToPurchase)
        return Abandon("商品が課金できる状態ではありません");
    // The purchase stays open after this call. The store continues it through ProcessPurchase or
    // through OnPurchaseFailed.
    StoreController->InitiatePurchase(ProductId);
}

engine::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const Product& purchased) {
    // The store delivers old purchases too, and the server would refuse one under another product's number.
    if (isLoading && purchased.id == ProductId) {
        OnInitializedProcessPurchase(purchased);
    } else {
        AddPurchasedProduct(purchased);
        VerifyWaitingLater();
    }
    // Pending in both cases: the payment is settled only by ConfirmPendingPurchase, after the
    // server's verdict.
    return engine::PurchaseProcessingResult::Pending;
}

// Taken by value, since callers pass entries of _purchasedProductList. Moving from the copy leaves
// the entry in the list until a verdict removes it.
void PurchaseManager::OnInitializedProcessPurchase(Product product) {
    if (product.receipt.empty())
        return Abandon("有効な商品ではありません");
    if (_jsonController)
        return Abandon("通信中です");
    CurrenrtProduct = std::move(product);
    CheckReceipt(CurrenrtProduct->receipt);
}

void PurchaseManager::CheckReceipt(const std::string& receipt) {
    if (!CurrenrtProductDto)
        return OnPurchaseServerFailed();

    // The field "productId" carries the row's own id, the server's number for the product, and not
    // the store's id. A request that has already completed must not be stored: it would look like
    // one in flight, so later payments would be turned away and Abandon would not end them.
    const auto request = Json::JsonController<PurchaseJson>::Create(
        URL::Purchase("Purchase"), engine::Bind(this, &PurchaseManager::OnPurchaseServerSeccess),
        engine::Bind(this, &PurchaseManager::OnPurchaseServerFailed),
        {"generateId", _generateId, "productId", CurrenrtProductDto->id, "language",
         Application::SystemLanguage(), "receipt", receipt, "appVer", Application::Version(), "model",
         Application::DeviceModel()});

    // One that could not be sent has ended the purchase already.
    if (!request->IsComplete())
        _jsonController = request;
}

// An ordinary exception from the listener leaves FollowVerdict before the confirmation, so the
// payment stays pending with the store. EndPurchase still runs then and frees the flow for the
// next purchase.
void PurchaseManager::OnPurchaseServerSeccess(const PurchaseJson& reply) {
    try {
        FollowVerdict(reply);
    } catch (const engine::Unrecoverable&) {
        throw;  // A credit that could not be saved: the payment stays with the store, and the game stops.
    } catch (const std::exception& error) {
        const std::string text = std::string("OnPurchaseServerSeccess error : ") + error.what();
        Debug::LogError(text);
        OnPurchaseFailed(text);
    }
    EndPurchase();
}

void PurchaseManager::FollowVerdict(const PurchaseJson& reply) {
    // Without a listener nobody could credit the payment, so it is left unconfirmed.
    if (!_purchaseListener)
        return OnPurchaseFailed("OnPurchaseServerSeccess(_purchaseListener : null)");
    Debug::Log("OnPurchaseServerSeccess.StoreController.ConfirmPendingPurchase : " + ToString(reply.status));

    // An absent product makes value() throw, which the caller catches and reports.
    const Product product = CurrenrtProduct.value();
    // A status without a name counts as Failed, the one verdict that leaves the payment with the
    // store. A reply of 9 is thus reported as a failure and not confirmed.
    const PurchaseStatus status = IsKnown(reply.status) ? reply.status : PurchaseStatus::Failed;
    // A verdict that names another product says nothing of this payment, which the store must keep.
    if (status != PurchaseStatus::Failed && reply.productId != product.id) {
        return OnPurchaseFailed(fmt::format("OnPurchaseServerSeccess.productId : {} is no verdict on {}",
                                            reply.productId.empty() ? "null" : reply.productId, product.id));
    }
    if (status == PurchaseStatus::Purchased || status == PurchaseStatus::Tester) {
        // The payment is known by the store's id for it, which the store delivers it again under.
        PurchaseJson purchase = reply;
        purchase.transactionId = product.transactionId;
        // The credit comes before the confirmation. If the game dies between the two, the store
        // delivers the payment again, whereas the other order could lose it.
        _purchaseListener->OnPurchaseSeccess(purchase);
    } else {
        // Canceled, Refunded and Consumed end up here too: the listener hears of a failure, and
        // the payment is still confirmed below.
        OnPurchaseFailed("OnPurchaseServerSeccess.PurchaseStatus : " + ToString(status));
    }

    // Every other verdict is final, so the store can forget the purchase.
    if (status != PurchaseStatus::Failed) {
        // Taken off the waiting list even if the confirmation fails, so that VerifyWaiting does
        // not pick up a payment that has had its verdict.
        RemovePurchasedProduct(product);
        if (!StoreController->ConfirmPendingPurchase(product))
            Debug::LogError("ConfirmPendingPurchase failed; the store delivers it again at the next launch");
    }
}

// No verdict came, so the payment is neither confirmed nor removed from the waiting list.
void PurchaseManager::OnPurchaseServerFailed() {
    Debug::LogError("PurchaseManager.OnPurchaseServerFailed()");
    Tell(&IPurchaseListener::OnPurchaseFailed, "サーバーでの処理が失敗しました");
    EndPurchase();
}

void PurchaseManager::OnPurchaseFailed(const Product& product, engine::PurchaseFailureReason reason) {
    Tell(&IPurchaseListener::OnPurchaseFailed, "課金処理が失敗しました");
    // The text goes to the log and to the listener, so the receipt is masked before it is built
    // in.
    OnPurchaseFailed(
        fmt::format("Product:{}, PurchaseFailureReason:{}",
                    product.receipt.empty() ? "null" : Secrets::MaskField("receipt", product.receipt),
                    kPurchaseFailureNames[static_cast<int>(reason)]));
    // A verification in flight still needs its product and its lock, and it releases them itself
    // through EndPurchase.
    if (!_jsonController) {
        isLoading = false;
        VerifyWaitingLater();
    }
}

void PurchaseManager::OnPurchaseFailed(const std::string& error) {
    Debug::LogError("PurchaseManager.OnPurchaseFailed(error:" + (error.empty() ? "null" : error) + ")");
    Tell(&IPurchaseListener::OnPurchaseFailed, error);
}

// A verification in flight is left to end the purchase itself.
void PurchaseManager::Abandon(const std::string& error) {
    OnPurchaseFailed(error);
    if (!_jsonController)
        EndPurchase();
}

// Returns the flow to idle. The lock has to be free before the posted check runs, as VerifyWaiting
// does nothing while isLoading is set.
void PurchaseManager::EndPurchase() {
    isLoading = false;
    _jsonController.reset();
    CurrenrtProduct.reset();
    CurrenrtProductDto.reset();
    ProductId.clear();
    VerifyWaitingLater();
}

// A payment that was never verified, because the game was killed or the server failed, is credited without
// the player asking for it again. Each is tried once a run: one that fails waits for the player or the next
// launch.
void PurchaseManager::VerifyWaiting() {
    if (initializeStatus != InitializeStatus::Complete || isLoading || !HasNetworkConnection())
        return;
    for (const Product& paid : _purchasedProductList) {
        const auto& products = _productJson.productList;
        const auto row = std::ranges::find(products, paid.id, &ProductDto::productId);
        // The row is tested first, so a payment whose product is not in the list is not marked as
        // tried. The insertion fails for a transaction tried before, which keeps a failing payment
        // from being sent in an endless loop.
        if (row == products.end() || !_verifiedTransactions.insert(paid.transactionId).second)
            continue;
        isLoading = true;
        CurrenrtProductDto = *row;
        ProductId = row->productId;
        // One payment at a time: with three waiting, the first is sent here and EndPurchase posts
        // the check that finds the second. The loop must not go on after this call, which may end
        // with entries removed from the list.
        return OnInitializedProcessPurchase(paid);
    }
}

// Not at once: it would start a verification from inside the end of another one.
void PurchaseManager::VerifyWaitingLater() {
    Application::Post(engine::Bind(this, &PurchaseManager::VerifyWaiting));
}

// Gives the earliest waiting payment for the same store product, or null. The pointer leads into
// the list and holds only until the list changes.
const Product* PurchaseManager::GetPurchasedProduct(const Product& product) const {
    const auto paid =
        std::ranges::find(_purchasedProductList, product.storeSpecificId, &Product::storeSpecificId);
    return paid == _purchasedProductList.end() ? nullptr : &*paid;
}

void PurchaseManager::AddPurchasedProduct(const Product& product) {
    // Compared by transaction, so a payment delivered twice is kept once, while two payments for
    // the same product both stay.
    if (std::ranges::count(_purchasedProductList, product.transactionId, &Product::transactionId) == 0)
        _purchasedProductList.push_back(product);
}

void PurchaseManager::RemovePurchasedProduct(const Product& product) {
    // Goes by transaction too, so another payment for the same product keeps waiting.
    std::erase_if(_purchasedProductList,
                  [&](const Product& paid) { return paid.transactionId == product.transactionId; });
}

void PurchaseManager::RestoreNonConsumableIOS() {
    PurchaseManager& flow = Instance();
    if (!Application::IsApple())
        return flow.OnRestoreTransactionsFailed("iOS環境ではありません");
    // The Apple extension is tested along with the status, since OnInitialized completes without
    // one on other stores.
    if (flow.initializeStatus != InitializeStatus::Complete || !flow.ExtensionProvider.apple)
        return flow.OnRestoreTransactionsFailed("初期化が終わっていません");
    if (!HasNetworkConnection())
        return flow.OnRestoreTransactionsFailed(kOffline);
    flow.ExtensionProvider.apple->RestoreTransactions(
        engine::Bind(&flow, &PurchaseManager::OnRestoreTransactionsSuccess));
}

void PurchaseManager::OnRegisterPurchaseDeferred(const Product& product) {
    Debug::Log("OnRegisterPurchaseDeferred(Product product : " + product.id + ")");
    Tell(&IPurchaseListener::OnRegisterPurchaseDeferred, product);
}

void PurchaseManager::OnRestoreTransactionsSuccess(bool result) {
    Debug::Log(fmt::format("OnRestoreTransactionsSuccess(bool {})", result));
    // The result may be false as well; it is passed on as it came, and the listener has to look at
    // it.
    Tell(&IPurchaseListener::OnRestoreTransactionsSuccess, result);
}

void PurchaseManager::OnRestoreTransactionsFailed(const std::string& error) {
    Debug::LogError("OnRestoreTransactionsFailed(string error : " + error + ")");
    Tell(&IPurchaseListener::OnRestoreTransactionsFailed, error);
    isLoading = false;
}

// The short form sends the error text alone, and the long one below adds the details of the
// purchase. Neither is tied to the state of the current purchase.
PurchaseManager::HistoryRequest PurchaseManager::InsertHistoryPurchaseFailed(const std::string& error) {
    return SendHistory({"error", error});
}

PurchaseManager::HistoryRequest PurchaseManager::InsertHistoryPurchaseFailed(
    int status, int userId, int productId, const std::string& language, const std::string& store,
    const std::string& transactionId, const std::string& payload, const std::string& receipt,
    const std::string& appVer, const std::string& model, const std::string& error) {
    return SendHistory({"status",   status,   "userId",  userId,  "productId",     productId,
                        "language", language, "store",   store,   "transactionId", transactionId,
                        "payload",  payload,  "receipt", receipt, "appVer",        appVer,
                        "model",    model,    "error",   error});
}

}  // namespace HM::Purchase
