#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Harrowmere::Basic {

/// A small table from text to text that yields its entries in the order in which they were added.
class TextTable {
public:
    using Entry = std::pair<std::string, std::string>;

    /// Throws `std::invalid_argument` for a key that it already holds.
    void Add(std::string key, std::string value);

    /// The value under the key, or null.
    const std::string* Find(std::string_view key) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Harrowmere::Basic
