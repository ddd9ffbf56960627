#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

struct sqlite3;

namespace server {

using Json = nlohmann::json;

/// The server's file. One thread uses it at a time.
class Database {
public:
    /// Creates the file when there is none. Throws, and leaves it as it is, when it is damaged or another's.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` bound to its marks, and gives its rows as objects keyed by column.
    Json Run(const char* sql, std::initializer_list<Json> values = {});

    /// Keeps all that `work` writes, or none of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Prepare();
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
