#pragma once

#include "framework/net/json_reader.h"

namespace Harrow {

/// A reply that says only how the request went.
struct CommonJsonObject {
    bool status = false;
    bool eof = false;

    void Read(JsonReader& json) {
        json("status", status);
        json("eof", eof);
    }
};

/// A reply with a count and a yes or no.
struct UtilityJsonObject : CommonJsonObject {
    int count = 0;
    bool result = false;

    void Read(JsonReader& json) {
        CommonJsonObject::Read(json);
        json("count", count);
        json("result", result);
    }
};

}  // namespace Harrow
