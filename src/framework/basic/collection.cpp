#include "framework/basic/collection.h"

#include "framework/basic/debug.h"

namespace Harrowmere::Basic {

std::optional<TextTable> Collection::CollectionToDictionary(const std::vector<std::string>& text) {
    std::optional<TextTable> table;
    if (!CollectionToDictionary(table, text))
        return std::nullopt;
    return table;
}

TextTable* Collection::CollectionToDictionary(std::optional<TextTable>& table,
                                              const std::vector<std::string>& text) {
    if (text.empty())
        return nullptr;
    if (!table)
        table.emplace();
    if (!CheckEven(text.size()))
        return nullptr;
    for (size_t i = 0; i < text.size(); i += 2)
        table->Add(text[i], text[i + 1]);
    return &*table;
}

bool Collection::CheckEven(size_t count) {
    const bool isEven = count % 2 == 0;
    if (!isEven)
        Debug::LogError("Hash requires an even number of arguments!");
    return isEven;
}

}  // namespace Harrowmere::Basic
