#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// An SQLite file. Values reach it only as bound parameters, and every failure throws `std::runtime_error`:
/// SQLite's own as a `Database::Failure`. A use of it waits a few seconds for a lock that another program
/// holds, such as a backup or a shell, before it fails.
class Database {
public:
    /// `New` makes the file here and now, with each file that SQLite makes beside it: never through a link,
    /// nor into what stands at its name, which fails the opening.
    enum class Open { Existing, OrCreate, New };

    class Failure : public std::runtime_error {
    public:
        Failure(const std::string& what, int code) : runtime_error(what), code(code) {}

        /// The file, its folder or its disk would not take a write: read-only, full, failing or another's.
        /// The file may well be whole.
        bool IsRefusedWrite() const;
        /// Another program held the file for longer than a use of it waits.
        bool IsInUse() const;

        int code;  ///< SQLite's extended result code.
    };

    /// The values of a statement's `?` marks, in order.
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    /// One row of a result. A column that it lacks reads as 0 or as empty text.
    class Row {
    public:
        /// Throws for a value that is no whole number: text, a fraction, a blob or none.
        int Int(std::string_view column) const;
        std::string Text(std::string_view column) const;

    private:
        friend class Database;

        explicit Row(sqlite3_stmt& statement) : statement(statement) {}
        int IndexOf(std::string_view column) const;

        sqlite3_stmt& statement;
    };

    explicit Database(const std::filesystem::path& file, Open open = Open::Existing);

    /// The most characters that the path of a file can have for SQLite to open it.
    static size_t LongestPath();

    /// What the player is told of the first file that SQLite keeps beside `file`, its journal, its log or its
    /// index, where a link to `file` leads, that is no file of SQLite's own: a folder, a pipe, a device, a
    /// link, or a file that has another name too, which SQLite would write over. Nothing when there is none.
    static std::optional<std::string> NoFileBeside(const std::filesystem::path& file);

    void Execute(std::string_view sql, Parameters parameters = {}) { ForEachRow(sql, parameters, {}); }

    void ForEachRow(std::string_view sql, Parameters parameters,
                    const std::function<void(const Row&)>& visit);

    /// The rows of a query, each made into a record by `Record::From(row)`.
    template <class Record>
    std::vector<Record> Query(std::string_view sql, Parameters parameters = {}) {
        std::vector<Record> records;
        ForEachRow(sql, parameters, [&records](const Row& row) { records.push_back(Record::From(row)); });
        return records;
    }

    /// All that `writes` does reaches the file, or none of it, even if the program is killed meanwhile.
    /// Inside another transaction it simply joins that.
    void Transaction(const std::function<void()>& writes);

    /// Gives the key of an enciphered file, before its first use. A wrong one shows at the first statement.
    void Key(std::string_view key);
    /// Enciphers a keyed file anew with another key.
    void Rekey(std::string_view key);

    int64_t LastInsertRowId() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt& Prepare(std::string_view sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<std::string, Statement, std::less<>> statements;
};

}  // namespace engine
