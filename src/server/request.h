#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// Thrown to answer a request with a 4xx status. Whatever the request had written is undone.
struct Refusal : std::runtime_error {
    enum Status { BadRequest = 400, Forbidden = 403, NotFound = 404, WrongMethod = 405, Conflict = 409 };

    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// What a client sent.
struct Request {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string path;
    Fields fields;  ///< The form of a POST or the query of a GET, decoded and in order.

    /// The field's value. Refuses the request when the field is missing.
    const std::string& Text(std::string_view name) const;

    /// The field as a whole number, 0 or more. Refuses the request when it is anything else.
    int Number(std::string_view name) const;
};

}  // namespace server
