/*
 * Reads ad table rows from JSON, finds them by id and converts them to and from the
 * comma-separated text used for the cache. The two column lists drive all the reading and writing,
 * so a field added there is covered everywhere. The text has no mark between rows: ToText and
 * FromText rely on the same order and number of columns. AdTableDefault supplies built-in rows.
 */
#include "services/ads/ad_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "framework/basic/game_settings.h"

namespace Harrow {
namespace {

using Status = AdTable::Status;

template <class T>
struct Column {
    std::string_view key;
    T Status::*field;
};

// The text form has the numbers of a row in this order, and then its texts.
constexpr Column<int> kNumbers[] = {
    {"id", &Status::id},           {"active", &Status::active},   {"state01", &Status::state01},
    {"state02", &Status::state02}, {"state03", &Status::state03}, {"state04", &Status::state04},
    {"state05", &Status::state05},
};
constexpr Column<std::string> kTexts[] = {
    {"string01", &Status::string01}, {"string02", &Status::string02}, {"string03", &Status::string03},
    {"string04", &Status::string04}, {"string05", &Status::string05},
};
// Seven numbers and five texts make 12 pieces a row. Changing the order or the count makes text
// that was saved earlier read back into the wrong fields.
constexpr size_t kColumns = std::size(kNumbers) + std::size(kTexts);

int NumberOrZero(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole piece must be a number: "12x" stops at the x and gives 0. An empty or overflowing
    // piece leaves `number` at 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void AdTable::Status::Read(JsonReader& json) {
    for (const auto& [key, field] : kNumbers)
        json(key, this->*field);
    for (const auto& [key, field] : kTexts)
        json(key, this->*field);
}

void AdTable::Read(JsonReader& json) {
    CommonJsonObject::Read(json);
    json("list", list);
}

// With duplicate ids the first row wins. The result is a copy, so it outlives a change of table.
std::optional<Status> AdTable::Find(int id) const {
    for (const std::optional<Status>& row : List()) {
        if (row && row->id == id)
            return row;
    }
    return std::nullopt;
}

std::optional<std::string> AdTable::ToText() const {
    std::vector<std::string> pieces;
    for (const std::optional<Status>& row : List()) {
        if (!row)
            continue;
        for (const auto& column : kNumbers)
            pieces.push_back(std::to_string(*row.*column.field));
        for (const auto& column : kTexts) {
            // A comma inside a text would shift every later piece, so a single one rejects the
            // whole table.
            if (pieces.emplace_back(*row.*column.field).find(',') != std::string::npos)
                return std::nullopt;
        }
    }
    return fmt::format("{}", fmt::join(pieces, ","));
}

AdTable AdTable::FromText(std::string_view text) {
    std::vector<std::string_view> pieces;
    // `<=` keeps the empty piece after a final comma. A row whose last text is empty ends that
    // way, and would otherwise come up one piece short and be lost.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    AdTable table;
    // An incomplete row at the end is ignored: 30 pieces give two rows, and the last six are
    // dropped.
    for (size_t next = 0; next + kColumns <= pieces.size();) {
        Status row;
        for (const auto& column : kNumbers)
            row.*column.field = NumberOrZero(pieces[next++]);
        for (const auto& column : kTexts)
            row.*column.field = pieces[next++];
        table.list.emplace_back(std::move(row));
    }
    return table;
}

AdTableDefault::AdTableDefault() {
    const std::string& link = GameSettings::Current().promotionLink;
    status = eof = true;
    // Row 6 draws column 1 a quarter of the time and otherwise no ad. Row 11 always draws column
    // 4.
    _default = {
        Status{.id = 1, .active = 1, .state01 = 100},
        Status{.id = 2, .active = 1, .state01 = 100, .string01 = link, .string02 = "パズル"},
        Status{.id = 6, .active = 1, .state01 = 25},
        Status{.id = 11, .active = 1, .state04 = 100, .string01 = link},
        Status{.id = 1002, .active = 1, .state01 = 100, .string01 = link, .string02 = "Puzzle"},
    };
}

}  // namespace Harrow
