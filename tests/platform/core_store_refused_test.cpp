// Files the settings store refuses: each is named in a clear error and keeps every byte,
// with no SQLite side file left beside it.
#include <gtest/gtest.h>

#include "core_store_fixture.h"
#include "platform/Store.h"

namespace {

// Makes one unacceptable file per table row, tries to open it as a settings store and checks the
// refusal. Each row gives the SQL that builds the file and a piece of the expected error text. The
// file's bytes are read before and after the attempt, so a store that writes before it has
// finished checking is caught. A separate test covers a path whose folder is missing.
struct RefusedFile {
    const char* name;
    const char* sql;  // how another program made it; null for a plain text file
    const char* reason;
};

const RefusedFile kRefused[] = {
    {"notes.db", nullptr, "file is not a database"},
    {"foreign.db", "CREATE TABLE other(x)", "no table 'prefs'"},
    {"foreign-wal.db", "PRAGMA journal_mode=WAL; CREATE TABLE other(x)", "no table 'prefs'"},
    {"other-columns.db", "CREATE TABLE prefs(x, y)", "has the columns (x, y)"},
    {"no-primary-key.db", "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('Coin', 5)",
     "has the columns (key, value), not (key PRIMARY KEY, value)"},
    {"null-key.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Coin', 5), (NULL, 1)",
     "NULL key"},
    {"null-key-wal.db",
     "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=1; "
     "INSERT INTO prefs VALUES(NULL, 1)",
     "NULL key"},
    {"newer.db", "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=2",
     "newer version of the game (schema 2)"},
};

TEST_F(StoreTest, RefusedFilesKeepEveryByte) {
    for (const RefusedFile& c : kRefused) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        // Either way the writer is a temporary that closes at the end of its statement, so the
        // file is complete before its bytes are read.
        if (c.sql)
            OtherProgram(path).Exec(c.sql);
        else
            std::ofstream(path) << "this is not a database\n";
        std::string before = Slurp(path);
        // An empty file would make the later byte comparison prove nothing.
        ASSERT_FALSE(before.empty());
        try {
            SettingsStore store(path);
            ADD_FAILURE() << "accepted";
        } catch (const StoreError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("'" + path + "'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        EXPECT_TRUE(Slurp(path) == before) << "the file was changed";
        // Opening a database in WAL mode can create the first two files, so a refusal has to leave
        // none of them behind.
        for (const char* side : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(std::filesystem::exists(path + side)) << side;
    }
}

TEST_F(StoreTest, AFolderThatDoesNotExistIsRefusedAndNotMade) {
    EXPECT_THROW(SettingsStore{Path("no/such/dir/x.db")}, StoreError);
    // Checks the topmost missing folder, which would exist if any part of the path had been
    // created.
    EXPECT_FALSE(std::filesystem::exists(Path("no")));
}

}  // namespace
