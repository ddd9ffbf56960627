#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Fills a record from a JSON object. The record names its fields in one method:
///
///     void Read(JsonReader& json) {
///         json("user_id", user_id);
///         json("rankList", rankList);
///     }
///
/// A field is a number, a bool, a text, an enumeration, a record, or a vector or an optional of those. A
/// missing key or a null leaves the field as it is, and keys that no field asks for are ignored.
class JsonReader {
public:
    /// Nothing when the text is malformed or absurdly nested, or a value does not fit its field.
    template <class Record>
    static std::optional<Record> Parse(std::string_view text) {
        Record record{};
        if (!ReadDocument(text, [&](JsonReader& root) { root.Fill(record); }))
            return std::nullopt;
        return record;
    }

    template <class Field>
    void operator()(std::string_view key, Field& field) {
        if (std::optional<JsonReader> member = Member(key))
            member->Fill(field);
    }

private:
    using Visitor = std::function<void(JsonReader&)>;

    /// Thrown inside a document, and caught where its reading began.
    struct Unreadable {};

    explicit JsonReader(const nlohmann::json& value) : value(&value) {}

    static bool ReadDocument(std::string_view text, const Visitor& read);
    static void Require(bool condition);

    std::optional<JsonReader> Member(std::string_view key) const;
    std::vector<JsonReader> Elements() const;
    bool IsNull() const;
    bool IsObject() const;
    int64_t Integer() const;

    void Fill(bool& field);
    void Fill(float& field);
    void Fill(double& field);
    void Fill(std::string& field);

    template <class T>
    void Fill(T& field) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> code{};
            Fill(code);
            field = static_cast<T>(code);
        } else if constexpr (std::is_integral_v<T>) {
            Require(std::in_range<T>(Integer()));
            field = static_cast<T>(Integer());
        } else {
            Require(IsObject());
            field.Read(*this);
        }
    }

    template <class T>
    void Fill(std::optional<T>& field) {
        T present{};
        Fill(present);
        field = std::move(present);
    }

    template <class T>
    void Fill(std::vector<T>& field) {
        field.clear();
        for (JsonReader& element : Elements()) {
            T item{};
            if (!element.IsNull())
                element.Fill(item);
            field.push_back(std::move(item));
        }
    }

    const nlohmann::json* value;
};
