#include "framework/net/json_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

using Event = nlohmann::json::parse_event_t;

constexpr int kDeepestNesting = 64;

/// Thrown by the parser's callback to stop it.
struct TooDeep {};

/// Stops the parser at the first object or array too deep, before it reads on: a reply of nothing but
/// brackets would otherwise take seconds and gigabytes to hold whole, only to be thrown away.
bool RefuseTooDeep(int depth, Event event, const nlohmann::json& /*parsed*/) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestNesting)
        throw TooDeep();
    return true;
}

}  // namespace

bool JsonReader::ReadDocument(std::string_view text, const Visitor& read) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text, RefuseTooDeep, /*allow_exceptions=*/false);
    } catch (const TooDeep&) {
        return false;
    }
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
