#pragma once
// A small SQLite connection. Statement text is a literal by construction (`Sql` accepts nothing
// else), so a value can only reach the database as a bound parameter.
#include "engine/base/expected.h"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace detail {
struct CloseDatabase {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
}  // namespace detail

struct DatabaseError {
    int code = 0;         // SQLite's result code
    std::string message;  // one line naming the database and the cause
};

// Statement text, fixed at compile time.
class Sql {
public:
    consteval Sql(const char* text) : text_(text) {}  // NOLINT: implicit, so literals read naturally
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// The current row of a stepping statement. Column numbers start at 0.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    int columns() const;
    bool isNull(int column) const;
    std::int64_t integer(int column) const;  // NULL reads as 0
    double real(int column) const;           // NULL reads as 0
    std::string text(int column) const;      // NULL reads as ""; embedded NULs are kept

    template <class T>
    T get(int column) const {
        if constexpr (std::is_same_v<T, bool>) {
            return integer(column) != 0;
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(integer(column));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(real(column));
        } else {
            static_assert(std::is_same_v<T, std::string>, "read integers, reals, bools or strings");
            return text(column);
        }
    }

private:
    sqlite3_stmt* statement_;
};

class Statement {
public:
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;

    // Rewinds the statement and binds parameters 1..n, in order.
    template <class... Values>
    Expected<void, DatabaseError> bind(const Values&... values) {
        rewind();
        int index = 0;
        bool ok = (bindOne(++index, values) && ...);
        if (!ok) return unexpected(lastError());
        return {};
    }

    // One step: true with a row to read (see row()), false once the statement is done.
    Expected<bool, DatabaseError> step();
    // Steps to the end, for statements that return no rows.
    Expected<void, DatabaseError> run();
    Row row() const { return Row(statement_.get()); }

    // `for (Row row : statement.rows())`: a failure ends the loop and is then in error().
    class RowIterator;
    struct RowRange {
        Statement* statement;
        RowIterator begin();
        static std::default_sentinel_t end() { return {}; }
    };
    RowRange rows() { return {this}; }
    const std::optional<DatabaseError>& error() const { return error_; }

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    void rewind();
    bool bindOne(int index, std::int64_t value);
    bool bindOne(int index, double value);
    bool bindOne(int index, std::string_view value);
    bool bindOne(int index, std::nullptr_t);
    bool bindOne(int index, const std::string& value) { return bindOne(index, std::string_view(value)); }
    bool bindOne(int index, const char* value) { return bindOne(index, std::string_view(value)); }
    template <class T>
    requires std::is_integral_v<T>
    bool bindOne(int index, T value) { return bindOne(index, static_cast<std::int64_t>(value)); }
    bool bindOne(int index, float value) { return bindOne(index, static_cast<double>(value)); }
    template <class T>
    bool bindOne(int index, const std::optional<T>& value) {
        return value ? bindOne(index, *value) : bindOne(index, nullptr);
    }
    DatabaseError lastError() const;

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, detail::FinalizeStatement> statement_;
    std::optional<DatabaseError> error_;
};

class Statement::RowIterator {
public:
    explicit RowIterator(Statement* statement) : statement_(statement) { advance(); }
    Row operator*() const { return statement_->row(); }
    RowIterator& operator++() {
        advance();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return done_; }

private:
    void advance();
    Statement* statement_;
    bool done_ = false;
};
inline Statement::RowIterator Statement::RowRange::begin() {
    return RowIterator(statement);
}

// Rolls back on destruction unless committed.
class [[nodiscard]] Transaction {
public:
    Transaction(Transaction&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();
    Expected<void, DatabaseError> commit();

private:
    friend class Database;
    explicit Transaction(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

class Database {
public:
    // Opens the database, creating it when missing. A file that is not a database, or whose quick
    // check fails, is set aside (files.h) and a fresh one made; setAsideAs() then tells where the
    // old one went. Other failures (no permission, a full disk) are errors and move nothing.
    static Expected<Database, DatabaseError> open(const std::filesystem::path& path);
    // Opens shipped data, which is never written and never set aside.
    static Expected<Database, DatabaseError> openReadOnly(const std::filesystem::path& path);

    // Runs parameterless statements, such as a schema; several may be separated by ";".
    Expected<void, DatabaseError> exec(Sql sql);
    Expected<Statement, DatabaseError> prepare(Sql sql);
    // Prepares and binds in one go, for a query to iterate.
    template <class... Values>
    Expected<Statement, DatabaseError> query(Sql sql, const Values&... values) {
        auto statement = prepare(sql);
        if (!statement) return statement;
        if (auto bound = statement->bind(values...); !bound) return unexpected(std::move(bound).error());
        return statement;
    }
    // Prepares, binds and runs a statement that returns no rows.
    template <class... Values>
    Expected<void, DatabaseError> run(Sql sql, const Values&... values) {
        auto statement = query(sql, values...);
        if (!statement) return unexpected(std::move(statement).error());
        return statement->run();
    }

    Expected<Transaction, DatabaseError> begin();
    std::int64_t lastInsertId() const;
    int changes() const;  // rows changed by the last statement

    enum class Check { quick, full };
    // The problems the check reports; empty when the file is sound.
    Expected<std::vector<std::string>, DatabaseError> check(Check depth = Check::quick);

    const std::optional<std::filesystem::path>& setAsideAs() const { return setAsideAs_; }
    const std::filesystem::path& path() const { return path_; }

private:
    using Handle = std::unique_ptr<sqlite3, detail::CloseDatabase>;
    Database(Handle db, std::filesystem::path path) : db_(std::move(db)), path_(std::move(path)) {}
    DatabaseError lastError() const;

    Handle db_;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> setAsideAs_;
};

}  // namespace engine
