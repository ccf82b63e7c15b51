// A whole run and its saved progress: one game at a time on a store, a last save that
// failed ends the run with an error, and output that could not be written is not told
// as written.
#include <gtest/gtest.h>

#include "../platform/core_store_fixture.h"
#include "GameProcess.h"
#include "platform/Store.h"

namespace {

class StoreRunTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // A headless battle of `seconds` on the store, or on a memory store for "".
    int Play(const std::string& store, const std::string& extra = "", double seconds = 2) {
        std::string where = store.empty() ? "--memory-store" : "--store '" + store + "'";
        return RunGame("--headless --scene Game --seconds " + std::to_string(seconds) + " " + where + " --report '" +
                           Path("report.json") + "' " + extra,
                       Path("out.txt"));
    }
    std::string Said() const { return Slurp(Path("out.txt")); }

    ProcessTempDir folder_{"store_run"};
};

TEST_F(StoreRunTest, ASecondGameOnTheStoreIsRefused) {
    std::string store = Path("settings.db");
    SettingsStore running(store, StoreAccess::TheRunOnly);
    EXPECT_EQ(Play(store), 1);
    EXPECT_NE(Said().find("'" + store + "': in use by another game"), std::string::npos) << Said();
    EXPECT_EQ(Play(""), 0) << "a memory store is no one's: " << Said();
}

// Another program holds the write lock for the whole run: the progress is not on disk,
// and the run says so in its exit code and its report.
TEST_F(StoreRunTest, ARunWhoseLastSaveFailedEndsWithTheErrorInItsReport) {
    std::string store = Path("held.db");
    ASSERT_EQ(Play(store), 0) << Said();
    OtherProgram other(store);
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(Play(store, "--autoplay", 10), 1) << Said();
    std::string errors = ReportField(Slurp(Path("report.json")), "errors");
    EXPECT_NE(errors.find("the last changes could not be saved (database is locked)"), std::string::npos) << errors;
    other.Exec("ROLLBACK");
}

TEST_F(StoreRunTest, OutputThatCouldNotBeWrittenIsAnError) {
    EXPECT_EQ(Play("", "--autoplay --autoplay-log /dev/full", 30), 1);
    EXPECT_NE(Said().find("cannot write the autoplay log to '/dev/full'"), std::string::npos) << Said();

    int code = RunCommand("('" GATEHOLD_BINARY "' --headless --memory-store --seconds 1 >&-)", Path("ignored.txt"),
                          Path("errors.txt"));
    EXPECT_EQ(code, 1);
    EXPECT_NE(Slurp(Path("errors.txt")).find("cannot write the report to standard output"), std::string::npos)
        << Slurp(Path("errors.txt"));
}

}  // namespace
