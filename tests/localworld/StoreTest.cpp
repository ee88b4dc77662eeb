/*
 * Checks that a Store keeps what a transaction wrote when it ends normally and drops it when an
 * exception leaves it, also across two stores that share a Database. A new Store on the same
 * database and scope shows what was really written, apart from what an older store still holds.
 * The last test uses a real file to check its permissions.
 */
#include "localworld/storage/Store.h"
#include "localworld/storage/Database.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace localworld {
namespace {

struct Jotting {
    std::string text;
    STORED(Jotting, text)
};

TEST(Store, FindsWhatTransactionsKeptAndNothingThatTheyUndid) {
    Database database{{}};
    Store store(database, "notes");
    // edit() creates a record that is not there yet. "b" is written and erased in one transaction,
    // so it must leave no trace.
    store.transaction([&] {
        store.edit<Jotting>("a").text = "kept";
        store.edit<Jotting>("b").text = "gone";
        store.erase<Jotting>("b");
    });
    // Rolling back must undo both kinds of change, dropping the new "c" and bringing back the
    // erased "a", and the exception must still reach the caller.
    EXPECT_THROW(store.transaction([&] {
        store.edit<Jotting>("c").text = "undone";
        store.erase<Jotting>("a");
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);

    ASSERT_NE(store.find<Jotting>("a"), nullptr);
    EXPECT_EQ(store.find<Jotting>("a")->text, "kept");
    EXPECT_EQ(store.find<Jotting>("b"), nullptr);
    EXPECT_EQ(store.find<Jotting>("c"), nullptr);
    EXPECT_EQ(store.all<Jotting>().size(), 1u);
    store.transaction([&] { store.edit<Jotting>("a").text += " again"; });
    EXPECT_EQ(Store(database, "notes").get<Jotting>("a").text, "kept again");
}

TEST(Store, ATransactionInsideAnotherStoresIsKeptOrUndoneWithIt) {
    Database database{{}};
    Store outer(database, "outer");
    Store inner(database, "inner");
    const auto onFile = [&](const char* scope, const std::string& key) {
        return Store(database, scope).find<Jotting>(key) != nullptr;
    };
    EXPECT_THROW(outer.transaction([&] {
        outer.edit<Jotting>("a").text = "undone";
        // This transaction ends normally, but it is not final until the outer one ends, so the
        // throw below undoes it too.
        inner.transaction([&] { inner.edit<Jotting>("b").text = "undone with the outer"; });
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(inner.find<Jotting>("b"), nullptr);
    EXPECT_FALSE(onFile("inner", "b"));

    outer.transaction([&] {
        outer.edit<Jotting>("a").text = "kept";
        // Caught inside the outer transaction, the failure takes only "b" with it; "a" and the
        // later "c" are kept.
        EXPECT_THROW(inner.transaction([&] {
            inner.edit<Jotting>("b").text = "undone alone";
            throw std::runtime_error("refused");
        }),
                     std::runtime_error);
        inner.transaction([&] { inner.edit<Jotting>("c").text = "kept"; });
    });
    EXPECT_EQ(outer.get<Jotting>("a").text, "kept");
    EXPECT_EQ(inner.find<Jotting>("b"), nullptr);
    EXPECT_EQ(inner.get<Jotting>("c").text, "kept");
    EXPECT_TRUE(onFile("outer", "a"));
    EXPECT_FALSE(onFile("inner", "b"));
    EXPECT_TRUE(onFile("inner", "c"));
}

TEST(Database, TheSavedGameAndItsLogAreTheirOwnersAlone) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(scratchFolder()) / "world.sqlite";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    {
        Database database{file};
        Store store(database, "notes");
        store.transaction([&] { store.edit<Jotting>("a").text = "kept"; });
        EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
        // SQLite keeps its write-ahead log beside the open database and normally removes it on the
        // last close, so it is checked within this block.
        EXPECT_EQ(fs::status(file.string() + "-wal").permissions(), ownerOnly);
    }
    fs::permissions(file, fs::perms(0644));
    Database database{file};
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly) << "an older saved game is closed to others";
    EXPECT_EQ(Store(database, "notes").get<Jotting>("a").text, "kept");
}

} // namespace
} // namespace localworld
