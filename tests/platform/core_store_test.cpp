// The settings store: round trip, reopen, per-frame commits, foreign and bad files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gatehold-store-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(StoreTest, ValuesSurviveReopenWithTheirTypes) {
    {
        SettingsStore store(Path("a.db"));
        store.SetInt("Coin", 500);
        store.SetString("T1", "1|2|3");
        store.SetInt("gone", 1);
        store.Commit();
        store.DeleteKey("gone");
        store.SetInt("Coin", 650);
    }  // closing commits the last changes
    SettingsStore store(Path("a.db"));
    EXPECT_EQ(store.GetInt("Coin"), 650);
    EXPECT_EQ(store.GetString("T1"), "1|2|3");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetInt("T1", 9), 9) << "a text is not read as a number";
    store.DeleteAll();
    store.Commit();
    EXPECT_EQ(SettingsStore(Path("a.db")).size(), 0u);
}

TEST_F(StoreTest, EngineCommitsOncePerFrame) {
    std::string path = Path("frame.db");
    Engine engine;
    engine.SetStore(std::make_unique<SettingsStore>(path));
    PlayerPrefs::SetInt("Leve", 7);
    EXPECT_FALSE(SettingsStore(path).HasKey("Leve")) << "not on disk before the frame ends";
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(SettingsStore(path).GetInt("Leve"), 7);
}

TEST_F(StoreTest, ReadsADatabaseMadeByTheSqliteCommandLine) {
    std::string path = Path("cli.db");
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
    ASSERT_EQ(std::system(read.c_str()), 0);
    EXPECT_EQ(Slurp(Path("out.txt")), "1000|integer\n");
}

TEST_F(StoreTest, RefusesBadFilesAndLeavesThemUntouched) {
    std::string text = Path("notes.db");
    { std::ofstream(text) << "this is not a database\n"; }
    EXPECT_THROW(SettingsStore{text}, StoreError);
    EXPECT_EQ(Slurp(text), "this is not a database\n");
    EXPECT_FALSE(fs::exists(text + "-wal"));

    std::string foreign = Path("foreign.db");
    std::string cmd = "sqlite3 '" + foreign + "' 'CREATE TABLE other(x)'";
    if (std::system(cmd.c_str()) == 0) {
        std::string before = Slurp(foreign);
        EXPECT_THROW(SettingsStore{foreign}, StoreError);
        EXPECT_EQ(Slurp(foreign), before);
    }
    EXPECT_THROW(SettingsStore{Path("no/such/dir/x.db")}, StoreError);
}

}  // namespace
