// Files the settings store refuses: each is named in a clear error that says what the
// player can do, and keeps every byte, with no SQLite side file left beside it; a path
// that is no file at all is told as what it is, before SQLite could wait on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <utility>

#include "core_store_fixture.h"
#include "platform/Store.h"

namespace {

// Creates files and paths the settings store must turn down, opens each with SettingsStore and
// checks the StoreError text and what is left on disk. For refused databases the order matters:
// the file is made and closed, its bytes are read, the store tries to open it, and the bytes are
// compared again. The last test is the counterpart, an empty file that has to be accepted.
struct RefusedFile {
    const char* name;
    const char* sql;  // how another program made it; null for a plain text file
    const char* reason;
};

// WAL mode is stored in the database file, so whoever opens those rows next works in WAL mode too
// and could leave -wal and -shm files behind. The NULL key rows are possible because SQLite allows
// NULL in a primary key that is not INTEGER. In each row, reason is only a part of the expected
// message.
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
    // Shapes that read well but would refuse or change every save of the run.
    {"integer-key.db", "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)", "declares its key INTEGER"},
    {"typed-value.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)", "declares its values TEXT"},
    {"check.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value > 10))",
     "cannot take the game's writes (CHECK constraint failed"},
    {"unique-value.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value UNIQUE); INSERT INTO prefs VALUES('Coin', 5)",
     "cannot take the game's writes (UNIQUE constraint failed"},
    {"folded-case.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)", "its rules change them"},
    {"generated.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, twice AS (value * 2))",
     "has the columns (key PRIMARY KEY, value, twice)"},
    {"trigger.db",
     "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
     "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
     "has a trigger ('no_writes')"},
    {"settings-check.db",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
     "CREATE TABLE settings(key TEXT PRIMARY KEY, value CHECK(typeof(value) = 'integer'))",
     "table 'settings' cannot take the game's writes"},
};

TEST_F(StoreTest, RefusedFilesKeepEveryByte) {
    for (const RefusedFile& c : kRefused) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        // Both branches use a temporary that dies at the end of its statement, so the connection
        // is closed or the text flushed before the bytes are read below.
        if (c.sql)
            OtherProgram(path).Exec(c.sql);
        else
            std::ofstream(path) << "this is not a database\n";
        std::string before = Slurp(path);
        // An empty file counts as a new store, so a row that failed to produce any content would
        // not test a refusal.
        ASSERT_FALSE(before.empty());
        try {
            // The refusal comes from the constructor, so the store's own destructor never runs and
            // anything opened by then must be released on the way out.
            SettingsStore store(path);
            ADD_FAILURE() << "accepted";
        } catch (const StoreError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("'" + path + "'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_NE(message.find("move it aside to start afresh"), std::string::npos) << message;
        }
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(Slurp(path) == before) << "the file was changed";
        for (const char* side : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(std::filesystem::exists(path + side)) << side;
    }
}

// Returns the text 'accepted' when nothing is thrown; it contains none of the expected reasons, so
// an unexpected success fails the caller's search.
std::string RefusalOf(const std::string& path, StoreAccess access = StoreAccess::Shared) {
    try {
        SettingsStore store(path, access);
    } catch (const StoreError& e) {
        return e.what();
    }
    return "accepted";
}

TEST_F(StoreTest, APathThatIsNoFileIsToldAsWhatItIs) {
    std::string fifo = Path("pipe.db");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.db"));
    // In the last row the message names the missing folder, not the file that was asked for.
    const std::pair<std::string, std::string> cases[] = {
        {Path("folder.db"), "this is a folder, not a file"},
        {"/dev/null", "this is a device, not a file"},
        {fifo, "this is a pipe, not a file"},
        {Path("no/such/dir/x.db"), "the folder '" + Path("no/such/dir") + "' does not exist"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // The reason must be the same whichever access is requested.
        for (StoreAccess access : {StoreAccess::Shared, StoreAccess::TheRunOnly}) {
            std::string message = RefusalOf(path, access);
            EXPECT_NE(message.find("'" + path + "': " + reason), std::string::npos) << message;
            // SQLite's own generic error text must not reach the player here.
            EXPECT_EQ(message.find("disk I/O"), std::string::npos) << message;
        }
    }
    // A refusal must not create the missing folders, nor leave anything inside the folder it was
    // pointed at.
    EXPECT_FALSE(std::filesystem::exists(Path("no")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("folder.db")));
}

// A first launch on a full disk leaves an empty file: nothing in it to keep or refuse.
TEST_F(StoreTest, AnEmptyFileIsANewStore) {
    std::string path = Path("settings.db");
    // Creates a file of zero bytes and closes it at once. The braces matter: with parentheses this
    // would declare a variable named path.
    std::ofstream{path};
    {
        // The inner scope destroys this store before the file is opened again, so the 12 read at
        // the end comes from disk.
        SettingsStore store(path, StoreAccess::TheRunOnly);
        EXPECT_EQ(store.size(), 0u);
        store.SetInt("Coin", 12);
    }
    EXPECT_EQ(SettingsStore(path).GetInt("Coin"), 12);
}

}  // namespace
