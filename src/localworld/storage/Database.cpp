#include "localworld/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localworld {
namespace {

constexpr std::string_view APPLICATION_ID = "1515345486"; // "ZRVN"

std::string_view columnText(sqlite3_stmt* statement, int column) {
    if (column >= sqlite3_column_count(statement))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

/// The saved game holds the accounts' addresses and password hashes, so it is its owner's alone; SQLite gives its log
/// and shared memory the file's permissions. A file of an older run that others could read is closed to them.
void keepForOwner(const std::filesystem::path& file) {
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); descriptor >= 0)
        ::close(descriptor);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::permissions(file.string() + suffix,
                                     std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::remove, error);
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : mFileName(file.empty() ? ":memory:" : file.string()) {
    if (!file.empty())
        keepForOwner(file);
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(mFileName.c_str(), &connection);
    mConnection.reset(connection);
    if (opened != SQLITE_OK)
        fail(opened);

    // Closing would fold the log into the file, which must not happen to one that is refused.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkFile();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    execute("PRAGMA synchronous = NORMAL");
    execute("PRAGMA journal_mode = WAL");
    atomically([this] {
        execute(fmt::format("PRAGMA application_id = {}", APPLICATION_ID).c_str());
        execute("CREATE TABLE IF NOT EXISTS records (kind TEXT, key TEXT, data TEXT, PRIMARY KEY (kind, key))");
    });
    mSelectAll = prepare("SELECT key, data FROM records WHERE kind = ?");
    mSelectOne = prepare("SELECT key, data FROM records WHERE kind = ? AND key = ?");
    mReplace = prepare("REPLACE INTO records VALUES (?, ?, ?)");
    mDelete = prepare("DELETE FROM records WHERE kind = ? AND key = ?");
}

Database::~Database() = default;

void Database::checkFile() {
    execute("PRAGMA locking_mode = EXCLUSIVE");
    if (const std::string verdict = execute("PRAGMA quick_check"); verdict != "ok")
        failDamaged(verdict);
    const bool empty = execute("SELECT count(*) FROM sqlite_schema") == "0";
    if (!empty && execute("PRAGMA application_id") != APPLICATION_ID)
        failDamaged("it belongs to another program");
}

void Database::forEach(std::string_view kind, const RowVisitor& visit) {
    run(mSelectAll.get(), {kind}, visit);
}

std::optional<std::string> Database::read(std::string_view kind, std::string_view key) {
    std::optional<std::string> found;
    run(mSelectOne.get(), {kind, key}, [&](std::string_view, std::string_view data) { found = data; });
    return found;
}

void Database::write(std::string_view kind, std::string_view key, std::string_view data) {
    run(mReplace.get(), {kind, key, data});
}

void Database::erase(std::string_view kind, std::string_view key) {
    run(mDelete.get(), {kind, key});
}

void Database::atomically(const std::function<void()>& changes) {
    if (mDepth > 0)
        return nested(changes);
    execute("BEGIN EXCLUSIVE");
    mDepth = 1;
    try {
        changes();
        execute("COMMIT");
    } catch (...) {
        mDepth = 0;
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        runUndos(0);
        throw;
    }
    mDepth = 0;
    mUndos.clear();
}

void Database::nested(const std::function<void()>& changes) {
    const size_t undosBefore = mUndos.size();
    execute("SAVEPOINT nested");
    ++mDepth;
    try {
        changes();
    } catch (...) {
        --mDepth;
        sqlite3_exec(mConnection.get(), "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
        runUndos(undosBefore);
        throw;
    }
    --mDepth;
    execute("RELEASE nested");
}

void Database::onUndo(std::function<void()> undo) {
    if (mDepth > 0)
        mUndos.push_back(std::move(undo));
}

void Database::runUndos(size_t from) {
    while (mUndos.size() > from) {
        const std::function<void()> undo = std::move(mUndos.back());
        mUndos.pop_back();
        undo();
    }
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (const int code = sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr); code != SQLITE_OK)
        fail(code);
    return Statement(statement);
}

std::string Database::execute(const char* sql) {
    std::optional<std::string> first;
    run(prepare(sql).get(), {}, [&](std::string_view column, std::string_view) {
        if (!first)
            first = column;
    });
    return first.value_or("");
}

void Database::run(sqlite3_stmt* statement, std::initializer_list<std::string_view> parameters,
                   const RowVisitor& visit) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAfterwards(statement, sqlite3_reset);
    int index = 0;
    for (const std::string_view parameter : parameters) {
        // A null pointer would be bound as NULL instead of the empty text.
        const char* bytes = parameter.empty() ? "" : parameter.data();
        sqlite3_bind_text(statement, ++index, bytes, static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (visit)
            visit(columnText(statement, 0), columnText(statement, 1));
    }
    if (code != SQLITE_DONE)
        fail(code);
}

void Database::fail(int code) const {
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw StorageError(fmt::format("The saved game {} is in use by another process. Close it first.", mFileName));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        failDamaged(sqlite3_errstr(code));
    throw StorageError(fmt::format("The saved game {} cannot be used: {}.", mFileName, sqlite3_errstr(code)));
}

void Database::failDamaged(std::string_view detail) const {
    throw StorageError(fmt::format("The saved game {} is damaged ({}). Restore a copy, or move it away to start anew.",
                                   mFileName, detail.substr(0, detail.find('\n'))));
}

} // namespace localworld
