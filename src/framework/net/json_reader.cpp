#include "framework/net/json_reader.h"

#include <cmath>
#include <limits>

#include "engine/storage/json.h"

bool JsonReader::ReadDocument(std::string_view text, const Visitor& read) {
    const nlohmann::json document = engine::ParseJson(text);
    if (document.is_discarded())
        return false;
    try {
        JsonReader root(document);
        read(root);
        return true;
    } catch (const Unreadable&) {
        return false;
    }
}

void JsonReader::Require(bool condition) {
    if (!condition)
        throw Unreadable();
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    const auto member = value->find(key);
    if (member == value->end() || member->is_null())
        return std::nullopt;
    return JsonReader(*member);
}

std::vector<JsonReader> JsonReader::Elements() const {
    Require(value->is_array());
    std::vector<JsonReader> elements;
    for (const nlohmann::json& element : *value)
        elements.push_back(JsonReader(element));
    return elements;
}

bool JsonReader::IsNull() const {
    return value->is_null();
}

bool JsonReader::IsObject() const {
    return value->is_object();
}

int64_t JsonReader::Integer() const {
    Require(value->is_number_integer());
    Require(!value->is_number_unsigned() || std::in_range<int64_t>(value->get<uint64_t>()));
    return value->get<int64_t>();
}

void JsonReader::Fill(bool& field) {
    Require(value->is_boolean());
    value->get_to(field);
}

void JsonReader::Fill(float& field) {
    double wide = 0;
    Fill(wide);
    Require(std::abs(wide) <= std::numeric_limits<float>::max());
    field = static_cast<float>(wide);
}

void JsonReader::Fill(double& field) {
    Require(value->is_number());
    value->get_to(field);
}

void JsonReader::Fill(std::string& field) {
    Require(value->is_string());
    value->get_to(field);
}
