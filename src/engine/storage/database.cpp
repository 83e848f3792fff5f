/*
 * Wraps SQLite connections, statements, rows and transactions in owning types and turns failed
 * result codes into DatabaseError. Opening for writing checks the file first; a damaged one is
 * moved away with its journals and a new one started in its place. Statements and transactions
 * hold the raw connection pointer that Database owns. Connections are opened without SQLite's own
 * mutex, so one connection and its statements must not be used by two threads at once.
 */
#include "engine/storage/database.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace detail {
void CloseDatabase::operator()(sqlite3* db) const {
    // The v2 close puts off freeing the connection until its last statement is finalised, so a
    // Statement may be destroyed after its Database.
    sqlite3_close_v2(db);
}
void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
}  // namespace detail

namespace {

// With a connection, the message is the one SQLite holds for its latest failed call, so it has to
// be fetched before another call replaces it. Without one, only the general text for the code is
// left.
DatabaseError errorOf(sqlite3* db, const fs::path& path, int code) {
    const char* cause = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {code, fmt::format("database {}: {}", path.string(), cause)};
}

fs::path pathOf(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    return name != nullptr ? fs::path(name) : fs::path();
}

bool isDamage(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// --- Row ---------------------------------------------------------------------------------------

int Row::columns() const {
    return sqlite3_column_count(statement_);
}
bool Row::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}
std::int64_t Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}
double Row::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Row::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);  // after the text call, as SQLite asks
    // SQL NULL reads as an empty string; isNull() tells the two apart.
    if (bytes == nullptr) return {};
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)};
}

// --- Statement ---------------------------------------------------------------------------------

void Statement::rewind() {
    // A reset keeps the bound values. Clearing them makes a parameter that is not bound again
    // NULL, where it would otherwise repeat the last run's value.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
    error_.reset();
}

// SQLite counts parameters from 1, while Row's columns count from 0.
bool Statement::bindOne(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_.get(), index, value) == SQLITE_OK;
}
bool Statement::bindOne(int index, double value) {
    return sqlite3_bind_double(statement_.get(), index, value) == SQLITE_OK;
}
// SQLITE_TRANSIENT has SQLite copy the bytes at once, so the view need only last for this call.
bool Statement::bindOne(int index, std::string_view value) {
    return sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}
bool Statement::bindOne(int index, std::nullptr_t) {
    return sqlite3_bind_null(statement_.get(), index) == SQLITE_OK;
}

DatabaseError Statement::lastError() const {
    return errorOf(db_, pathOf(db_), sqlite3_errcode(db_));
}

// True when a row is ready, false at the end. An error is returned and also kept in error_,
// because RowIterator drops the returned one.
Expected<bool, DatabaseError> Statement::step() {
    int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    DatabaseError error = lastError();
    sqlite3_reset(statement_.get());
    error_ = error;
    return unexpected(std::move(error));
}

// Rows that the statement yields are stepped over and dropped.
Expected<void, DatabaseError> Statement::run() {
    for (;;) {
        auto more = step();
        if (!more) return unexpected(std::move(more).error());
        if (!*more) return {};
    }
}

void Statement::RowIterator::advance() {
    // An error ends the loop just as the last row does; only error_ tells them apart afterwards.
    auto more = statement_->step();
    done_ = !more || !*more;
}

// --- Transaction -------------------------------------------------------------------------------

Transaction::~Transaction() {
    // Undoes a transaction that was never committed; commit() clears db_ and so disarms this.
    if (db_ != nullptr) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Expected<void, DatabaseError> Transaction::commit() {
    sqlite3* db = db_;
    db_ = nullptr;
    if (int code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        // Read before the ROLLBACK, which would replace the connection's message.
        DatabaseError error = errorOf(db, pathOf(db), code);
        // A failed COMMIT, with SQLITE_BUSY for instance, can leave the transaction open, and the
        // next BEGIN would then be refused.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return unexpected(std::move(error));
    }
    return {};
}

// --- Database ----------------------------------------------------------------------------------

namespace {

using Handle = std::unique_ptr<sqlite3, detail::CloseDatabase>;

Expected<Handle, DatabaseError> connect(const fs::path& path, int flags) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a connection even when opening fails. Owning it before the code is
    // tested closes it on that path too, after errorOf() has read its message.
    Handle db(raw);
    if (code != SQLITE_OK) return unexpected(errorOf(db.get(), path, code));
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

// Runs a check pragma; its rows are "ok" or one line per problem.
Expected<std::vector<std::string>, DatabaseError> runCheck(sqlite3* db, const fs::path& path,
                                                           const char* pragma) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, pragma, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, detail::FinalizeStatement> statement(raw);
    if (code != SQLITE_OK) return unexpected(errorOf(db, path, code));
    std::vector<std::string> problems;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        std::string line = text != nullptr ? text : "";
        // "ok" is not stored, so an empty list means that the check found nothing.
        if (line != "ok") problems.push_back(std::move(line));
    }
    if (code != SQLITE_DONE) return unexpected(errorOf(db, path, code));
    return problems;
}

// A damaged file's journal belongs to it: replayed into the fresh file it would damage that too.
Expected<fs::path, FileError> setAsideWithCompanions(const fs::path& path) {
    auto moved = setAside(path);
    if (!moved) return moved;
    for (const char* suffix : {"-journal", "-wal"}) {
        fs::path companion = path;
        companion += suffix;
        std::error_code ec;
        if (!fs::exists(companion, ec)) continue;
        fs::path target = *moved;
        // The suffix follows the new name, so the journal still matches its database: if that
        // became "a.old", the journal becomes "a.old-journal".
        target += suffix;
        fs::rename(companion, target, ec);
    }
    // The "-shm" file is only an index into the "-wal" file, which SQLite can rebuild, so it is
    // deleted and not kept.
    fs::path shm = path;
    shm += "-shm";
    std::error_code ec;
    fs::remove(shm, ec);
    return moved;
}

}  // namespace

Expected<Database, DatabaseError> Database::open(const fs::path& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    auto db = connect(path, flags);
    if (!db) return unexpected(std::move(db).error());

    // SQLite reads little or nothing of the file on opening, so damage first shows here, either as
    // rows or as an error code. Any other failure, such as a locked database, is returned below
    // and leaves the file in place.
    auto problems = runCheck(db->get(), path, "PRAGMA quick_check");
    if (problems && problems->empty()) return Database(std::move(*db), path);
    if (!problems && !isDamage(problems.error().code)) return unexpected(std::move(problems).error());

    std::string reason = problems ? problems->front() : sqlite3_errstr(problems.error().code);
    // Closed before the files are moved, so that no open connection still works on them under
    // their old names.
    db->reset();
    auto moved = setAsideWithCompanions(path);
    if (!moved) {
        return unexpected(DatabaseError{
            SQLITE_CANTOPEN,
            fmt::format("database {} is damaged ({}) and {}", path.string(), reason, moved.error().message)});
    }
    log("database {} is damaged ({}); kept as {} and started afresh", path.string(), reason, moved->string());

    auto fresh = connect(path, flags);
    if (!fresh) return unexpected(std::move(fresh).error());
    Database result(std::move(*fresh), path);
    result.setAsideAs_ = *moved;
    return result;
}

// Neither creates nor checks the file: a missing one fails here, while damage shows only once
// something is read.
Expected<Database, DatabaseError> Database::openReadOnly(const fs::path& path) {
    auto db = connect(path, SQLITE_OPEN_READONLY);
    if (!db) return unexpected(std::move(db).error());
    return Database(std::move(*db), path);
}

DatabaseError Database::lastError() const {
    return errorOf(db_.get(), path_, sqlite3_errcode(db_.get()));
}

Expected<void, DatabaseError> Database::exec(Sql sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise.
    std::string text(sql.text());
    if (sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        return unexpected(lastError());
    }
    return {};
}

Expected<Statement, DatabaseError> Database::prepare(Sql sql) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    std::string_view text = sql.text();
    int code = sqlite3_prepare_v2(db_.get(), text.data(), static_cast<int>(text.size()), &raw, &tail);
    if (code != SQLITE_OK) return unexpected(lastError());
    // Owned before the check below, so that a refused statement is finalised.
    Statement statement(db_.get(), raw);
    // tail points just past the first statement. "SELECT 1; SELECT 2" leaves " SELECT 2" and is
    // refused; "SELECT 1;" with a newline leaves only the newline and passes. raw is null when the
    // text held nothing but blanks or comments.
    std::string_view rest = text.substr(static_cast<size_t>(tail - text.data()));
    if (raw == nullptr || rest.find_first_not_of(" \t\n;") != std::string_view::npos) {
        // exec() is for several statements; here a second one would silently never run.
        return unexpected(DatabaseError{
            SQLITE_MISUSE,
            fmt::format("database {}: prepare takes exactly one statement: {}", path_.string(), text)});
    }
    return statement;
}

// SQLite does not nest BEGIN, so a second call while a transaction is open returns an error.
Expected<Transaction, DatabaseError> Database::begin() {
    if (auto started = exec("BEGIN"); !started) return unexpected(std::move(started).error());
    return Transaction(db_.get());
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_.get());
}
int Database::changes() const {
    return sqlite3_changes(db_.get());
}

Expected<std::vector<std::string>, DatabaseError> Database::check(Check depth) {
    return runCheck(db_.get(), path_,
                    depth == Check::quick ? "PRAGMA quick_check" : "PRAGMA integrity_check");
}

}  // namespace engine
