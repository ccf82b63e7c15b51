// Saving that never loses progress silently: one game at a time on a store, a log that
// stays small, a failing save that is known to the game, and a last save that says so
// when it could not be made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core_store_fixture.h"
#include "platform/Engine.h"

namespace {

std::string RefusalOf(const std::string& path, StoreAccess access) {
    try {
        SettingsStore store(path, access);
    } catch (const StoreError& e) {
        return e.what();
    }
    return "accepted";
}

size_t ErrorsWith(Engine& engine, std::string_view part) {
    size_t n = 0;
    for (const std::string& line : engine.log().errors()) n += line.find(part) != std::string::npos;
    return n;
}

TEST_F(StoreTest, ASecondGameOnTheStoreIsRefusedUntilTheFirstEnds) {
    std::string path = Path("settings.db");
    {
        SettingsStore first(path, StoreAccess::TheRunOnly);
        first.SetInt("Coin", 986);
        first.Commit();
        std::string message = RefusalOf(path, StoreAccess::TheRunOnly);
        EXPECT_NE(message.find("'" + path + "': in use by another game"), std::string::npos) << message;
        std::string linked = Path("another-name.db");
        std::filesystem::create_symlink(path, linked);
        EXPECT_NE(RefusalOf(linked, StoreAccess::TheRunOnly).find("in use by another game"), std::string::npos)
            << "the lock goes with the file, not with its name";
        EXPECT_EQ(SettingsStore(path).GetInt("Coin"), 986) << "a tool may still read it beside the game";
    }
    SettingsStore next(path, StoreAccess::TheRunOnly);
    EXPECT_EQ(next.GetInt("Coin"), 986);
}

// SQLite would let the log grow to 4 MB before folding it back into a database of a few
// pages; on a nearly full disk saving stopped long before that.
TEST_F(StoreTest, TheWriteAheadLogStaysSmallOverAThousandSaves) {
    std::string path = Path("small.db");
    SettingsStore store(path);
    uintmax_t largest = 0;
    for (int save = 0; save < 1000; ++save) {
        store.SetInt("Coin", save);
        store.SetString("T1", std::string(static_cast<size_t>(save % 7) * 300, 'x'));
        ASSERT_TRUE(store.Commit());
        largest = std::max(largest, std::filesystem::file_size(path + "-wal"));
    }
    EXPECT_LT(largest, 300u * 1024) << "log bytes";
}

// A write the database refuses (a trigger another program added after the game opened
// it) leaves the changes waiting, known to the game until a later save takes them.
TEST_F(StoreTest, TheGameKnowsWhySavingFailsUntilItWorksAgain) {
    std::string path = Path("problem.db");
    SettingsStore store(path);
    OtherProgram other(path);
    EXPECT_EQ(store.saveProblem(), SaveProblem::None);

    other.Exec("BEGIN IMMEDIATE");
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.saveProblem(), SaveProblem::Locked);
    other.Exec("ROLLBACK");

    other.Exec("CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no room'); END");
    EXPECT_THROW(store.Commit(), StoreError);
    EXPECT_EQ(store.saveProblem(), SaveProblem::Refused);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.saveProblem(), SaveProblem::Refused) << "still failing, though told only once";

    other.Exec("DROP TRIGGER no_writes");
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.saveProblem(), SaveProblem::None);
    EXPECT_EQ(other.QueryInt("SELECT value FROM prefs WHERE key='Coin'"), 1);
}

// Another program keeps its lock for the whole run: the last save waits as opening does,
// then is an error in the game's log, told once even though closing tries again.
TEST_F(StoreTest, ALastSaveThatCannotBeMadeIsAnErrorToldOnce) {
    using namespace std::chrono_literals;
    std::string path = Path("held.db");
    Engine engine;
    engine.SetStore(std::make_unique<SettingsStore>(path, StoreAccess::TheRunOnly));
    OtherProgram other(path);
    other.Exec("BEGIN EXCLUSIVE");
    PlayerPrefs::SetInt("Coin", 320);
    engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(engine.log().errors().empty()) << "a frame's failed save is a warning: it is tried again";

    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine.store().FinalSave());
    EXPECT_GT(std::chrono::steady_clock::now() - start, 1s) << "the last save gives the other program time";
    EXPECT_FALSE(engine.store().FinalSave());
    EXPECT_EQ(ErrorsWith(engine, "'" + path + "': the last changes could not be saved (database is locked)"), 1u);
    EXPECT_EQ(engine.log().errors().size(), 1u);

    other.Exec("ROLLBACK");
    EXPECT_TRUE(engine.store().FinalSave());
    EXPECT_EQ(other.QueryInt("SELECT value FROM prefs WHERE key='Coin'"), 320);
}

}  // namespace
