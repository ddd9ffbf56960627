#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/web_request.h"
#include "framework/net/form_value.h"

/// The pairs that a request posts, in the order in which they were added.
class RequestForm {
public:
    /// What the request frameworks disagree about.
    struct Rules {
        bool sendsAbsentValues;  ///< As empty fields. Otherwise their keys are left out.
        std::string_view oddCountMessage = "Hash requires an even number of arguments!";
    };

    RequestForm(Rules rules, const FormPairs& pairs);

    /// An odd number of elements is logged, and none of them is used.
    void Add(const FormPairs& pairs);

    /// Removes those of the keys that have a value.
    void Remove(const std::vector<std::string>& keys);

    /// Starts a POST, or a GET when no pairs were ever added.
    engine::WebRequest Send(std::string url) const;

    /// "key : value" for each field, with secrets masked.
    std::vector<std::string> LogLines() const;

private:
    using Pair = std::pair<std::string, FormValue>;

    engine::WebForm ToWebForm() const;

    Rules rules;
    std::optional<std::vector<Pair>> post;
};
