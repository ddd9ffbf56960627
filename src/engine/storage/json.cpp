#include "engine/storage/json.h"

namespace engine {
namespace {

using Event = nlohmann::json::parse_event_t;

/// Thrown by the parser's callback to stop it.
struct TooDeep {};

bool RefuseTooDeep(int depth, Event event, const nlohmann::json& /*parsed*/) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestJson)
        throw TooDeep();
    return true;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text, RefuseTooDeep, /*allow_exceptions=*/false);
    } catch (const TooDeep&) {
        return nlohmann::json::value_t::discarded;
    }
}

}  // namespace engine
