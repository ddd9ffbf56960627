#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Escapes text for a form or a query: a space becomes "+", and any other reserved byte "%XX".
std::string UrlEncode(std::string_view text);

/// The fields of a POST, in the order they were added. A key may repeat.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string key, std::string value);
    const std::vector<Field>& Fields() const { return fields; }

    /// The fields as an `application/x-www-form-urlencoded` body.
    std::string Encode() const;

private:
    std::vector<Field> fields;
};

}  // namespace engine
