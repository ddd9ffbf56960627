#pragma once

#include <string>

#include "framework/net/json_reader.h"

namespace HM::Json {

/// What every reply of the purchase server has. A derived record's `Read` calls this one first.
struct JsonBase {
    bool eof = false;
    std::string error;
    std::string serverDateTime;

    bool IsSuccess() const { return eof && error.empty(); }

    void Read(JsonReader& json) {
        json("eof", eof);
        json("error", error);
        json("serverDateTime", serverDateTime);
    }
};

}  // namespace HM::Json
