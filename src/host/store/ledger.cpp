/*
 * Holds the open transactions in memory and mirrors them in one text file, which a change rewrites
 * whole. The constructor fills the list through `Read`; `Open` saves before it changes the list,
 * `Close` after.
 */
#include "host/store/ledger.h"

#include <fmt/core.h>

#include <regex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/device/guid.h"
#include "engine/storage/file.h"

namespace host {

std::vector<Ledger::Transaction> Ledger::Read(std::string_view text, const std::filesystem::path& file) {
    const std::regex receipt(R"(plinkett-store:([\w.-]{1,64}):([\w-]{1,64}))");
    std::vector<Ledger::Transaction> transactions;
    std::istringstream lines{std::string(text)};
    // `eof` is set inside the loop only when the text ran out before a newline. An empty text
    // yields no line, hence no transactions.
    for (std::string line; std::getline(lines, line);) {
        // A last line without its end was cut short, however sound it looks.
        std::smatch parts;
        if (lines.eof() || !std::regex_match(line, parts, receipt)) {
            throw std::runtime_error(fmt::format(
                "{} is damaged; restore it from a backup, or move it away to give up the purchases in it",
                file.string()));
        }
        // From "plinkett-store:diamond2:ab-1" come the product "diamond2" and the id "ab-1"; the
        // whole line is kept, so that `Write` can repeat it unchanged.
        transactions.push_back({parts[1], parts[2], line});
    }
    return transactions;
}

Ledger::Ledger(std::filesystem::path file) : file(std::move(file)) {
    if (const std::optional<std::string> text = engine::ReadFileIfAny(this->file))
        transactions = Read(*text, this->file);
}

Ledger::Transaction Ledger::Open(const std::string& productId) {
    const std::string id = engine::NewGuid();
    // Works on a copy: when `Write` throws, the list in memory has gained nothing.
    std::vector<Transaction> grown = transactions;
    grown.push_back({productId, id, fmt::format("plinkett-store:{}:{}", productId, id)});
    Write(grown);
    transactions = std::move(grown);
    return transactions.back();
}

void Ledger::Close(const std::string& transactionId) {
    if (std::erase_if(transactions, [&](const Transaction& open) { return open.id == transactionId; }) > 0)
        Write(transactions);
}

void Ledger::Write(const std::vector<Transaction>& kept) const {
    std::string text;
    for (const Transaction& transaction : kept)
        text += transaction.receipt + '\n';
    // The last receipt ends in a newline too, or `Read` would refuse the file.
    engine::ReplaceFile(file, text);
}

}  // namespace host
