#include "framework/basic/text_table.h"

#include <algorithm>
#include <stdexcept>

namespace Harrowmere::Basic {

void TextTable::Add(std::string key, std::string value) {
    if (Find(key))
        throw std::invalid_argument("the table already holds the key " + key);
    entries.emplace_back(std::move(key), std::move(value));
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace Harrowmere::Basic
