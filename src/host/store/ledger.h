#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/purchasing/store.h"

namespace host {

/// The stand-in store's unconfirmed purchases, in a file with one receipt on each line.
class Ledger {
public:
    using Transaction = engine::Store::Transaction;

    /// Throws, with one line for the player, when the file is damaged. It is then left as it is.
    explicit Ledger(std::filesystem::path file);

    /// The transactions in the text of `file`. Throws as the constructor does.
    static std::vector<Transaction> Read(std::string_view text, const std::filesystem::path& file);

    const std::vector<Transaction>& Transactions() const { return transactions; }

    /// Makes a new transaction, which is on the disk when this returns. Throws when it cannot be kept.
    Transaction Open(const std::string& productId);

    /// Throws when the file cannot be written; the transaction stays closed for this launch even so.
    void Close(const std::string& transactionId);

private:
    void Write(const std::vector<Transaction>& kept) const;

    std::filesystem::path file;
    std::vector<Transaction> transactions;
};

}  // namespace host
