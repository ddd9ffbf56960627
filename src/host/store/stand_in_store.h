#pragma once

#include <filesystem>
#include <utility>

#include "engine/purchasing/store.h"
#include "host/store/ledger.h"

namespace host {

/// Stands in for the phone's store: it asks in a box, charges nothing, and forgets no purchase until the game
/// confirms it.
class StandInStore : public engine::Store {
public:
    explicit StandInStore(std::filesystem::path file) : ledger(std::move(file)) {}

    std::string_view Name() const override { return "StandIn"; }
    Listing Find(const std::string& productId) const override;
    std::vector<Transaction> Unconfirmed() const override { return ledger.Transactions(); }

    /// A product that is paid for and not yet confirmed is delivered again, and the player is not asked.
    void Buy(const std::string& productId, std::function<void(Outcome)> done) override;
    bool Confirm(const std::string& transactionId) override;

private:
    void Sell(const std::string& productId, const std::function<void(Outcome)>& done);

    Ledger ledger;
};

}  // namespace host
