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

/// Which kind of server a file is. A game keeps what it took of a server under the server's name: `built-in`
/// for its own stand-in, whatever its port, and the address for `plinkett-server`. One file served under both
/// names would offer its presents again under the other, so the first kind that keeps a file marks it as its
/// own, and the other kind refuses it.
enum class Keeper {
    None,          ///< Neither marks the file nor refuses it, as for a stand-in that is no game server.
    BuiltIn,       ///< The game server that a game stands in for itself, in its own data folder.
    SharedServer,  ///< `plinkett-server`, which games name by its address.
};

/// The server's file. One thread uses it at a time.
class Database {
public:
    /// Creates the file when there is none, and marks it as the keeper's when it is unmarked. Throws, and
    /// leaves it as it is, when it is damaged, another program's or another kind of server's.
    explicit Database(const std::filesystem::path& file, Keeper keeper = Keeper::None);

    /// Runs one statement with `values` bound to its marks, and gives its rows as objects keyed by column.
    Json Run(const char* sql, std::initializer_list<Json> values = {});

    /// Keeps all that `work` writes, or none of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Prepare(Keeper keeper);
    void Mark(Keeper keeper);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
