// A settings database as the soak and kill runs find it: a returning player's store to
// start from, and what SQLite itself says of the file afterwards.
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/Store.h"
#include "progress/PrefKeys.h"

// A returning player: past the tutorial, the starter turret, coins to spend.
inline void SeedReturningPlayer(const std::filesystem::path& path) {
    SettingsStore store(path.string());
    store.SetInt("Init", prefs::kInitNormal);
    store.SetInt("greenhand", 1);
    store.SetInt("Coin", 5000);
    store.SetString("T1", "1");
    store.SetInt("T1Name", 1);
    store.Commit();
}

// The text of every row the query gives, one line a row, columns separated by tabs;
// "error: ..." when the file cannot be opened or read. Opening it recovers what a
// killed writer left in the write-ahead log, as the game's own opening does.
inline std::string QueryText(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out = "error: cannot open";
    } else {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) out = "error: " + std::string(sqlite3_errmsg(db));
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                out += (column ? "\t" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out += "\n";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return out;
}

// "ok\n" when SQLite finds the file sound.
inline std::string IntegrityCheck(const std::filesystem::path& path) { return QueryText(path, "PRAGMA integrity_check"); }

// Every stored key with its type and value, in key order.
inline std::string StoredRows(const std::filesystem::path& path) {
    return QueryText(path, "SELECT key, typeof(value), value FROM prefs ORDER BY key");
}
