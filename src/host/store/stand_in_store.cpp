/*
 * Sells a fixed catalogue through a box and records a sale in the ledger before reporting it.
 * `Buy` answers at once when the product is unknown or already paid for; otherwise its box leads
 * to `Sell` or to a cancellation. `Sell` adds a transaction to the ledger, which stays there until
 * `Confirm` takes it out.
 */
#include "host/store/stand_in_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/language.h"
#include "engine/device/log.h"
#include "engine/storage/file.h"
#include "host/plugin/system_box.h"

namespace host {
namespace {

using engine::PurchaseFailureReason;

struct Article {
    std::string_view productId;
    Phrase title;
};

// `Find` and `Buy` go by this table alone. An id also becomes part of a receipt, so it must fit
// the pattern in `Ledger::Read`: 1 to 64 letters, digits, `_`, `.` or `-`. With any other, the
// saved file would be refused when next read.
constexpr Article kCatalogue[] = {
    {"diamond1", {"ダイヤ 1個", "1 diamond"}},
    {"diamond2", {"ダイヤ 6個", "6 diamonds"}},
    {"diamond3", {"ダイヤ 12個", "12 diamonds"}},
    {"diamond4", {"ダイヤ 30個", "30 diamonds"}},
    {"diamond5", {"ダイヤ 60個", "60 diamonds"}},
    {"diamond6", {"ダイヤ 90個", "90 diamonds"}},
    {"lifepoint", {"体力全回復", "Full lives"}},
    {"continueticket", {"コンティニューチケット", "Continue ticket"}},
};

constexpr Phrase kNoCharge{"これはテスト用のストアです。\n料金は一切かかりません。",
                           "This is a test store.\nNo money is charged."};
constexpr Phrase kBuy{"購入する", "Buy"};
constexpr Phrase kCancel{"キャンセル", "Cancel"};
constexpr Phrase kFailed{"購入できませんでした", "Purchase failed"};
constexpr Phrase kUnwritten{
    "購入を記録できませんでした。\n空き容量と書き込みの権限を\n確かめて、もう一度お試しください。",
    "The purchase could not be written down. Free some space on the disk, or make the "
    "data folder writable, then try again."};
// The draft's name apart from its folder's, which may be too long for a line of the box and is cut short.
constexpr Phrase kInTheWay{
    "購入を記録できませんでした。\nフォルダ\n{1}\nの中の {0} "
    "を別の場所へ移してから、\nもう一度お試しください。",
    "The purchase could not be written down, as {0} stands in its way in the folder {1}. Move it away, "
    "then try again."};
constexpr Phrase kOk{"OK", "OK"};

const Article* FindArticle(std::string_view productId) {
    const Article* found = std::ranges::find(kCatalogue, productId, &Article::productId);
    return found == std::end(kCatalogue) ? nullptr : found;
}

}  // namespace

engine::Store::Listing StandInStore::Find(const std::string& productId) const {
    return FindArticle(productId) ? Listing::OnSale : Listing::Unknown;
}

void StandInStore::Buy(const std::string& productId, std::function<void(Outcome)> done) {
    const Article* article = FindArticle(productId);
    if (!article)
        return done(PurchaseFailureReason::ProductUnavailable);

    const std::vector<Transaction>& open = ledger.Transactions();
    // Buying "diamond2" twice before it is confirmed gives the same transaction, id included, and
    // adds no second receipt.
    if (const auto paid = std::ranges::find(open, productId, &Transaction::productId); paid != open.end())
        return done(*paid);

    // Both callbacks hold copies of what they need, not the references passed in. `this` is a bare
    // pointer, so the store must still exist when the button is pressed.
    const auto buy = [this, productId, done] { Sell(productId, done); };
    const auto cancel = [done] { done(PurchaseFailureReason::UserCancelled); };
    SystemBox::Open("SystemStore",
                    {.title = article->title.Text(),
                     .message = kNoCharge.Text(),
                     .choices = {{"Buy", kBuy.Text(), buy, true}, {"Cancel", kCancel.Text(), cancel}},
                     .onCancel = cancel});
}

bool StandInStore::Confirm(const std::string& transactionId) {
    try {
        ledger.Close(transactionId);
        // Also the answer for an id that the ledger does not hold, since `Close` then has nothing
        // to write.
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::Write(
            engine::Log::Level::Error,
            fmt::format("{}; the purchase is delivered again at the next launch", error.what()));
        return false;
    }
}

// A sale that cannot be written down does not take place, and the store says so before the game hears of it.
void StandInStore::Sell(const std::string& productId, const std::function<void(Outcome)>& done) {
    // Stays empty when `Open` throws one of the two errors caught below, and so decides between
    // the sale and the failure box. `done` is called outside the `try`, so an error from the
    // game's own callback is not taken for a failed write.
    std::optional<Transaction> sold;
    std::string told = kUnwritten.Text();
    try {
        sold = ledger.Open(productId);
    } catch (const std::system_error& error) {
        engine::Log::Write(engine::Log::Level::Error, error.what());
    } catch (const engine::DraftInTheWay& inTheWay) {
        engine::Log::Write(engine::Log::Level::Error, inTheWay.what());
        // The phrase depends on the language and is known only at run time, hence `fmt::runtime`.
        // The numbered places let each language order them freely: a draft "/data/a.tmp" gives {0}
        // as "a.tmp" and {1} as "/data".
        told = fmt::format(fmt::runtime(kInTheWay.Text()), inTheWay.draft.filename().string(),
                           inTheWay.draft.parent_path().string());
    }
    if (sold)
        return done(*sold);

    // Pressing OK and dismissing the box both end here, so the game hears of the failure either
    // way, after the player has been told.
    const auto failed = [done] { done(PurchaseFailureReason::Unknown); };
    SystemBox::Open("SystemStore", {.title = kFailed.Text(),
                                    .message = told,
                                    .choices = {{"OK", kOk.Text(), failed, true}},
                                    .onCancel = failed});
}

}  // namespace host
