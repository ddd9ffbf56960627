#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/basic/singleton.h"
#include "framework/net/ad_table/json_operation.h"

namespace Harrow {

/// Runs the requests for the ad table. It belongs to its scene, and they end with it.
class JsonManager : public Singleton<JsonManager> {
public:
    using Callback = JsonOperation::Callback;
    using Operation = std::shared_ptr<JsonOperation>;

    /// An operation that is yet to be started. Null when there is no manager or the address is empty.
    static Operation Create(std::string url, std::optional<float> timeLimit, Callback success,
                            Callback failure, Callback finally, const FormPairs& pairs);
    static Operation Create(std::string url, Callback success, Callback failure, Callback finally,
                            const FormPairs& pairs);
    static Operation Create(std::string url, Callback success, const FormPairs& pairs);
    static Operation Create(std::string url, const FormPairs& pairs);

    /// As `Create`, on this manager.
    Operation Connect(std::string url, std::optional<float> timeLimit, Callback success, Callback failure,
                      Callback finally, const FormPairs& pairs);
    Operation Connect(std::string url, Callback success, Callback failure, Callback finally,
                      const FormPairs& pairs);
    Operation Connect(std::string url, Callback success, const FormPairs& pairs);
    Operation Connect(std::string url, const FormPairs& pairs);
};

}  // namespace Harrow
