#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/basic/text_table.h"

namespace Harrowmere::Basic {

/// Helpers for lists and tables. An element is absent when it is an empty pointer, handle, function, optional
/// or variant. A whole collection may be absent too, as an empty optional.
class Collection {
public:
    /// Whether a list or a table has no elements. Those of a list of rows are the rows' elements.
    template <std::ranges::range Range>
    static bool IsNullOrEmpty(const Range& range) {
        using Element = std::ranges::range_value_t<Range>;
        if constexpr (std::ranges::range<Element> && !std::is_convertible_v<Element, std::string_view>)
            return std::ranges::all_of(range, [](const Element& row) { return IsNullOrEmpty(row); });
        else
            return std::ranges::empty(range);
    }

    /// Whether there is no element at the index, or under the key.
    template <std::ranges::random_access_range List>
    static bool IsNullOrEmpty(const List& list, int index) {
        return index < 0 || index >= std::ranges::ssize(list) || IsAbsent(std::ranges::begin(list)[index]);
    }
    template <class Key, class Value>
    static bool IsNullOrEmpty(const std::unordered_map<Key, Value>& table,
                              const std::type_identity_t<Key>& key) {
        const auto found = table.find(key);
        return found == table.end() || IsAbsent(found->second);
    }
    static bool IsNullOrEmpty(const TextTable& table, std::string_view key) { return !table.Find(key); }

    template <class T, class... Place>
    static bool IsNullOrEmpty(const std::optional<T>& collection, const Place&... place) {
        return !collection || IsNullOrEmpty(*collection, place...);
    }

    /// Another name for `IsNullOrEmpty` with an index.
    static bool IsNullOrExist(const auto& array, int index) { return IsNullOrEmpty(array, index); }

    /// A view of the same elements.
    static auto ToCollection(auto& array) { return std::span(array); }

    /// A list of the array's elements; nothing for an empty array.
    template <std::ranges::range Array, class List = std::vector<std::ranges::range_value_t<Array>>>
    static std::optional<List> ToList(const Array& array) {
        if (std::ranges::empty(array))
            return std::nullopt;
        return List(std::ranges::begin(array), std::ranges::end(array));
    }

    /// Appends the elements that are not absent. An absent list is made, unless the array is empty.
    template <class T>
    static std::optional<std::vector<T>>& AddCollection(std::optional<std::vector<T>>& list,
                                                        const std::vector<T>& array) {
        if (!array.empty())
            AddCollection(list ? *list : list.emplace(), array);
        return list;
    }
    template <class T>
    static std::vector<T>& AddCollection(std::vector<T>& list, const std::vector<T>& array) {
        std::ranges::remove_copy_if(array, std::back_inserter(list), [](const T& x) { return IsAbsent(x); });
        return list;
    }

    /// A table from alternating keys and values. No elements give nothing, an odd number gives nothing and a
    /// logged error, and a repeated key throws `std::invalid_argument`.
    static std::optional<TextTable> CollectionToDictionary(const std::vector<std::string>& text);

    /// The same into the caller's table, which is made when it is absent and there are elements.
    static TextTable* CollectionToDictionary(std::optional<TextTable>& table,
                                             const std::vector<std::string>& text);

    /// The same without an order, for texts or, as variants, for values of several kinds.
    template <class T>
    static std::optional<std::unordered_map<T, T>> CollectionToHashtable(const std::vector<T>& elements) {
        if (elements.empty() || !CheckEven(elements.size()))
            return std::nullopt;
        std::unordered_map<T, T> table(elements.size() / 2);
        for (size_t i = 0; i < elements.size(); i += 2) {
            if (IsAbsent(elements[i]) || !table.emplace(elements[i], elements[i + 1]).second)
                throw std::invalid_argument("a key of the table is absent or repeated");
        }
        return table;
    }

protected:
    template <class T>
    static bool IsAbsent(const T& element) {
        if constexpr (std::is_constructible_v<bool, T> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>)
            return !element;
        else
            return false;
    }
    template <class... Kinds>
    static bool IsAbsent(const std::variant<std::monostate, Kinds...>& element) {
        return element.index() == 0;
    }

private:
    static bool CheckEven(size_t count);
};

}  // namespace Harrowmere::Basic

namespace Harrow {

/// `Collection`, and a way to drop the absent elements of a list.
class CollectionsCustom : public Harrowmere::Basic::Collection {
public:
    /// Gives the same list, or null when it had no elements to begin with.
    template <class T>
    static std::vector<T>* RemoveAtNull(std::vector<T>& list) {
        if (list.empty())
            return nullptr;
        std::erase_if(list, [](const T& element) { return IsAbsent(element); });
        return &list;
    }
};

}  // namespace Harrow
