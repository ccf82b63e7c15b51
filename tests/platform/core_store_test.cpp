// The settings store: round trip, reopen, per-frame commits, values written by hand,
// another program's locks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core_store_fixture.h"
#include "platform/Engine.h"

namespace {

using namespace std::chrono_literals;

// Counts the lines of one level that contain `part`. An empty part is found in every text, so
// passing "" gives the number of all lines of that level.
size_t CountLines(Engine& engine, LogLevel level, std::string_view part) {
    size_t n = 0;
    for (const LogLine& line : engine.log().lines())
        n += line.level == level && line.text.find(part) != std::string::npos;
    return n;
}

TEST_F(StoreTest, ValuesSurviveReopenWithTheirTypes) {
    {
        SettingsStore store(Path("a.db"));
        store.SetInt("Coin", 500);
        store.SetString("T1", "1|2|3");
        store.SetInt("gone", 1);
        store.Commit();
        // "gone" is already committed, so the deletion has to reach the file as a change of its
        // own; likewise 650 must replace a stored 500.
        store.DeleteKey("gone");
        store.SetInt("Coin", 650);
    }  // closing commits the last changes
    SettingsStore store(Path("a.db"));
    EXPECT_EQ(store.GetInt("Coin"), 650);
    EXPECT_EQ(store.GetString("T1"), "1|2|3");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // A value of the wrong type acts like a missing key: the caller's default comes back, not 0
    // and not the leading 1 of "1|2|3".
    EXPECT_EQ(store.GetInt("T1", 9), 9) << "a text is not read as a number";
    store.DeleteAll();
    store.Commit();
    // A second store on the same file, opened while the first is still open, sees only what was
    // committed, so the 0 shows that the wipe reached the disk.
    EXPECT_EQ(SettingsStore(Path("a.db")).size(), 0u);
}

TEST_F(StoreTest, EngineCommitsOncePerFrame) {
    std::string path = Path("frame.db");
    Engine engine;
    engine.SetStore(std::make_unique<SettingsStore>(path));
    PlayerPrefs::SetInt("Leve", 7);
    // The temporary store has its own view of the file, which is how the test tells a value held
    // in memory from a saved one. PlayerPrefs writes to the engine's store, and RunFrame commits
    // it.
    EXPECT_FALSE(SettingsStore(path).HasKey("Leve")) << "not on disk before the frame ends";
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(SettingsStore(path).GetInt("Leve"), 7);
}

TEST_F(StoreTest, ReadsADatabaseMadeByTheSqliteCommandLine) {
    std::string path = Path("cli.db");
    // The file made here has only the progress table, with no version mark and no settings table,
    // and the store has to accept it as it is.
    std::string cmd = "sqlite3 '" + path +
                      "' \"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
                      "INSERT INTO prefs VALUES('Coin', 1234); INSERT INTO prefs VALUES('T1', '4|5');\"";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "sqlite3 command line not installed";
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("Coin"), 1234);
        EXPECT_EQ(store.GetString("T1"), "4|5");
        store.SetInt("Coin", 1000);
    }
    std::string read = "sqlite3 '" + path + "' \"SELECT value, typeof(value) FROM prefs WHERE key='Coin'\" > '" +
                       Path("out.txt") + "'";
    // An ASSERT and not a skip: the tool ran above, so a failure here is a real one.
    ASSERT_EQ(std::system(read.c_str()), 0);
    // typeof shows that 1000 was stored as a number. A text '1000' would print the same value but
    // end in "text".
    EXPECT_EQ(Slurp(Path("out.txt")), "1000|integer\n");
}

TEST_F(StoreTest, TextsWithNulBytesComeBackWhole) {
    // The lengths are given because a std::string built from the bare literal would stop at the
    // first NUL: "1|" instead of 5 bytes, "odd" instead of 7.
    const std::string value("1|\0|3", 5), key("odd\0key", 7);
    {
        SettingsStore store(Path("nul.db"));
        store.SetString("T1", value);
        store.SetInt(key, 4);
    }
    SettingsStore store(Path("nul.db"));
    EXPECT_EQ(store.GetString("T1"), value);
    EXPECT_EQ(store.GetInt(key), 4);
    // A key cut at its NUL byte would have been stored as "odd".
    EXPECT_FALSE(store.HasKey("odd"));
}

// What a player may have typed into the file: told once, the default applies, and the
// file keeps it. A number out of the game's own range is read as stored.
TEST_F(StoreTest, AValueTheGameCannotReadIsToldOnceAndLeftInTheFile) {
    std::string path = Path("hand.db");
    {
        SettingsStore store(path);
        store.SetString("Leve", "abc");
        store.SetInt("Coin", -40);
        // As a float, 1e12 is really 999999995904, the number the warning below quotes. It is far
        // above the largest 32-bit int, 2147483647.
        store.SetFloat("Big", 1e12f);
        store.SetInt("T1", 5);
    }
    // Taken after the block has closed the store, so the bytes already include the four values.
    std::string before = Slurp(path);
    {
        Engine engine;
        engine.SetStore(std::make_unique<SettingsStore>(path));
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(PlayerPrefs::GetInt("Leve", 1), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), -40);
            EXPECT_EQ(PlayerPrefs::GetInt("Big", 3), 3) << "1e12 is no int: not some wrapped number";
            EXPECT_EQ(PlayerPrefs::GetString("T1", "0|0"), "0|0");
            engine.RunFrame(1.0f / 60);
        }
        EXPECT_EQ(CountLines(engine, LogLevel::Warning, "'Leve' holds the text \"abc\""), 1u);
        EXPECT_EQ(CountLines(engine, LogLevel::Warning, "'Big' holds the number 999999995904,"), 1u);
        EXPECT_EQ(CountLines(engine, LogLevel::Warning, "'T1' holds the number 5, not a text"), 1u);
        // The empty part counts every warning. Three in total means that -40, which is a valid
        // int, drew none, and that three frames of repeated reads added nothing.
        EXPECT_EQ(CountLines(engine, LogLevel::Warning, ""), 3u);
    }
    EXPECT_TRUE(Slurp(path) == before) << "reading a bad value must not rewrite the file";
    EXPECT_EQ(SettingsStore(path).GetString("Leve"), "abc");
}

// A second connection holds the write lock, as the sqlite3 tool or a backup program would.
TEST_F(StoreTest, AnotherProgramsLockDelaysSavingButNeverStallsAFrame) {
    std::string path = Path("locked.db");
    Engine engine;
    engine.SetStore(std::make_unique<SettingsStore>(path));
    OtherProgram other(path);
    // Times each frame by itself, so one long wait cannot hide among quick frames as it could in a
    // total.
    auto runFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            auto start = std::chrono::steady_clock::now();
            engine.RunFrame(1.0f / 60);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "a frame waited for the lock";
        }
    };
    const char* coin = "SELECT value FROM prefs WHERE key='Coin'";

    // IMMEDIATE takes the write lock at once, without waiting for a first write, so the engine's
    // commits are blocked from the next frame on.
    other.Exec("BEGIN IMMEDIATE");
    PlayerPrefs::SetInt("Coin", 900);
    PlayerPrefs::SetString("gone", "x");
    runFrames(5);
    // -1 is what QueryInt gives when no row matches: "Coin" has not reached the file yet.
    EXPECT_EQ(other.QueryInt(coin), -1);
    EXPECT_EQ(CountLines(engine, LogLevel::Warning, "is locked"), 1u) << "told once, not every frame";
    other.Exec("COMMIT");
    // One frame after the release is enough, since the waiting changes are tried again at the end
    // of a frame without being set anew.
    runFrames(1);
    EXPECT_EQ(other.QueryInt(coin), 900);
    EXPECT_EQ(CountLines(engine, LogLevel::Info, "waiting changes are saved"), 1u);

    other.Exec("BEGIN EXCLUSIVE");  // a new episode is told again
    PlayerPrefs::SetInt("Coin", 901);
    // A deletion has to wait out the lock just as a new value does; "gone" was saved in the first
    // episode, so there is a row to remove.
    PlayerPrefs::DeleteKey("gone");
    runFrames(3);
    // The count covers the whole log: one warning from the first episode and one from this, though
    // three frames met the lock.
    EXPECT_EQ(CountLines(engine, LogLevel::Warning, "is locked"), 2u);
    other.Exec("ROLLBACK");
    runFrames(1);
    EXPECT_EQ(other.QueryInt(coin), 901);
    EXPECT_EQ(other.QueryInt("SELECT count(*) FROM prefs WHERE key='gone'"), 0);
    // A lock is a passing state and is told as a warning; it may not appear among the errors.
    EXPECT_TRUE(engine.log().errors().empty());
}

// A write the database refuses (here a trigger another program added) is raised once; the
// changes are kept and go in as soon as the database takes them again.
TEST_F(StoreTest, AFailedCommitIsRaisedOnceAndKeepsTheChanges) {
    std::string path = Path("refusing.db");
    SettingsStore store(path);
    OtherProgram other(path);
    // ABORT makes the INSERT fail with the given text, which lets the test follow that text into
    // the exception's message.
    other.Exec("CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    store.SetInt("Coin", 10);
    try {
        store.Commit();
        ADD_FAILURE() << "the refused write was not raised";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("disk says no"), std::string::npos) << e.what();
    }
    // The first failure throws and a repeat of it returns false, so a caller that commits every
    // frame has to look at the result as well as catch the exception.
    EXPECT_FALSE(store.Commit()) << "the same failure is not raised again";
    other.Exec("DROP TRIGGER no_writes");
    // Nothing was set again since the failure, so the 10 found below comes from the change the
    // store kept.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(other.QueryInt("SELECT value FROM prefs WHERE key='Coin'"), 10);
}

}  // namespace
