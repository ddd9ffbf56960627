/*
 * Lists the products and judges receipts, with `purchases` as the memory of which player used a
 * store transaction first. A receipt must have the right form and name a product of the content
 * before it is stored, and the stored row then decides the verdict. Each reply passes through
 * Finish for the common fields.
 */
#include <algorithm>
#include <regex>

#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// The numbers are the reply's `status` values, as the enum is written to JSON as an integer.
enum class Verdict { Failed = -1, Purchased = 0, Consumed = 3 };

/// Adds what every reply of the purchase server carries.
Json Finish(const Call& call, Json reply) {
    reply.update({{"eof", true}, {"error", ""}, {"serverDateTime", Format(call.now)}});
    return reply;
}

Json Judge(const Call& call) {
    // "plinkett-store:gems.small:T-42" gives product "gems.small" and transaction "T-42". The
    // whole text must match.
    static const std::regex kReceipt(R"(plinkett-store:([\w.-]{1,64}):([\w-]{1,64}))");
    Json failed = {{"id", 0}, {"status", Verdict::Failed}, {"transactionId", ""}, {"productId", ""}};
    const int player = call.RequirePlayer("generateId").id;
    const int number = call.request.Number("productId");

    std::smatch parts;
    if (!std::regex_match(call.request.Text("receipt"), parts, kReceipt))
        return failed;
    const std::string product = parts[1];
    const std::string transaction = parts[2];
    // Number and name must belong to the same product, so a receipt for one cannot be used to ask
    // for another.
    const auto isThisProduct = [&](const Json& row) {
        return row["id"] == number && row["productId"] == product;
    };
    if (std::ranges::none_of(call.content.products, isThisProduct))
        return failed;

    // Inserting before reading lets the first use of a transaction stand. If player 7 used it
    // first, 7 gets Purchased each time and player 9 gets Consumed.
    call.database.Run("INSERT OR IGNORE INTO purchases VALUES(NULL, ?, ?, ?, ?)",
                      {transaction, player, product, Format(call.now)});
    const Json first =
        call.database.Run("SELECT * FROM purchases WHERE store_transaction = ?", {transaction})[0];
    if (first["product"] != product)
        return failed;

    // The buyer may ask again, because a lost reply must not lose the purchase.
    return {{"id", first["id"]},
            {"status", first["player"] == player ? Verdict::Purchased : Verdict::Consumed},
            {"transactionId", transaction},
            {"productId", product}};
}

}  // namespace

Json GetProductList(const Call& call) {
    const Json alwaysOnSale = {{"weekday", 0},
                               {"dayStart", "00:00:00"},
                               {"dayEnd", "23:59:59"},
                               {"start", "2000-01-01 00:00:00"},
                               {"end", "2099-12-31 23:59:59"},
                               {"buyCount", 0}};
    Json products = call.content.products;
    // These fields replace any of the same name in the copy, so a product's own hours would not
    // show.
    for (Json& product : products)
        product.update(alwaysOnSale);
    return Finish(call, {{"productList", products}});
}

Json VerifyPurchase(const Call& call) {
    return Finish(call, Judge(call));
}

Json RecordFailedPurchase(const Call& call) {
    return Finish(call, RecordReport(call));
}

}  // namespace server
