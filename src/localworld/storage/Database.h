#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localworld {

/// The saved game cannot be used. The message is written for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind the local world: texts by kind and key. One process holds it at a time.
class Database {
public:
    using RowVisitor = std::function<void(std::string_view key, std::string_view data)>;

    /// Throws `StorageError`, and leaves the file as it is, when it is damaged, foreign or in use.
    /// The empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    void forEach(std::string_view kind, const RowVisitor& visit);
    std::optional<std::string> read(std::string_view kind, std::string_view key);
    void write(std::string_view kind, std::string_view key, std::string_view data);
    void erase(std::string_view kind, std::string_view key);

    /// Everything that `changes` writes reaches the file, or nothing does. Called inside another, it is part of the
    /// outer one: what it wrote reaches the file only with the outer one, and when it throws, only its own writes are
    /// undone.
    void atomically(const std::function<void()>& changes);
    /// Whether `atomically` is running.
    bool inTransaction() const { return mDepth > 0; }
    /// Called once, after the file is as it was, should the running transaction be undone; nothing happens when it
    /// succeeds. For those who keep a copy of what it wrote in memory.
    void onUndo(std::function<void()> undo);

    [[noreturn]] void failDamaged(std::string_view detail) const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void checkFile();
    /// Runs `changes` inside the running transaction, undoing its own writes when it throws.
    void nested(const std::function<void()>& changes);
    void runUndos(size_t from);
    Statement prepare(const char* sql);
    /// Runs a statement to its end and gives the first column of its first row.
    std::string execute(const char* sql);
    void run(sqlite3_stmt* statement, std::initializer_list<std::string_view> parameters, const RowVisitor& visit = {});
    [[noreturn]] void fail(int code) const;

    std::string mFileName;
    std::unique_ptr<sqlite3, Closer> mConnection;
    Statement mSelectAll;
    Statement mSelectOne;
    Statement mReplace;
    Statement mDelete;
    int mDepth = 0;
    /// Of the running transaction, oldest first.
    std::vector<std::function<void()>> mUndos;
};

} // namespace localworld
