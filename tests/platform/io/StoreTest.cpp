/*
 * Checks that stored values and secure items outlast a restart, what becomes of damaged or
 * unwritable store files, and how settings text is parsed. The store tests share one pattern: tear
 * the running program down, point the data folder at the same scratch path again, then read
 * through freshly opened stores. The settings test works on text alone.
 */
#include "base/Teardown.h"
#include "platform/io/DataFolder.h"
#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Names the folder anew after each teardown, so every launch in a test finds the files that the
// one before it left.
void relaunchOnData() {
    tearDown();
    DataFolder::set(scratchFolder() + "/data");
}

} // namespace

TEST(LocalStore, SurvivesARestartInOwnerOnlyFilesInsideTheDataFolder) {
    const Value step = Value::record({{"id", 7}, {"finished", true}});
    relaunchOnData();
    LocalStore::open("localData")->set("LastTutorialStep", step);
    // The name climbs out of the folder and holds separators; the parent check below still wants
    // its file directly in the data folder.
    LocalStore::open("../World/1")->set("lastWonTimer", 5);
    SecureStore::setItem("savePw", "pässword");
    SecureStore::setItem("token", "short-lived");
    SecureStore::setItem("token", "");

    relaunchOnData();
    EXPECT_EQ(LocalStore::open("localData")->get("LastTutorialStep"), step);
    EXPECT_EQ(LocalStore::open("../World/1")->get("lastWonTimer"), Value(5));
    EXPECT_EQ(SecureStore::getItem("savePw"), "pässword");
    EXPECT_EQ(SecureStore::getItem("token"), "");

    int files = 0;
    // Walks the whole scratch folder rather than the data folder, so that a file written beside it
    // is found as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratchFolder())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        using std::filesystem::perms;
        EXPECT_EQ(entry.path().parent_path(), DataFolder::path());
        EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write);
    }
    // The two named stores and the secure items come to three files in all, so a leftover
    // temporary file would fail the count too.
    EXPECT_EQ(files, 3);
}

TEST(LocalStore, SetsADamagedFileAsideEachTime) {
    // The first text breaks off in the middle, the second is valid JSON but no object.
    for (const char* damage : {"{\"cut\": ", "[]"}) {
        relaunchOnData();
        DataFolder::write("localData.store.json", damage);
        EXPECT_EQ(LocalStore::open("localData")->data().size(), 0);
        EXPECT_TRUE(LocalStore::open("localData")->set("language", "de-DE"));
    }
    // The second damaged file gets a number, so the first is not overwritten.
    EXPECT_EQ(DataFolder::read("localData.store.json.damaged"), "{\"cut\": ");
    EXPECT_EQ(DataFolder::read("localData.store.json.damaged2"), "[]");
}

TEST(LocalStore, ReportsAFailedWriteAndKeepsTheValueForThisRun) {
    // A plain file now holds the folder's path, so the folder cannot be made and the write has to
    // fail.
    std::ofstream(scratchFolder() + "/data") << "a file where the folder should be";
    relaunchOnData();
    EXPECT_FALSE(LocalStore::open("localData")->set("language", "de-DE"));
    EXPECT_EQ(LocalStore::open("localData")->get("language"), Value("de-DE"));
}

TEST(Settings, KeepDefaultsAndRefuseMistakes) {
    std::string error;
    const auto settings = Settings::parse(R"({"lobbyUrl": "https://lobby", "serviceIds": {"APP": 12}})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->lobbyUrl, "https://lobby");
    EXPECT_EQ(settings->serviceId("APP"), "12");
    EXPECT_EQ(settings->gameServerUser, Settings().gameServerUser);
    // In turn: text cut short, a list instead of an object, an unknown key, and a known key with a
    // value of the wrong type.
    for (const char* text : {"{", "[]", R"({"lobyUrl": "x"})", R"({"lobbyUrl": []})"})
        EXPECT_FALSE(Settings::parse(text, error)) << text;
}
