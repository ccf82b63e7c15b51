/*
 * Holds two key-value tables in memory and mirrors them into an SQLite file. Opening first checks
 * and loads an existing file through a read-only connection, then opens it again for writing and
 * prepares the statements. From then on reads use only the maps; a write or delete changes the map
 * and marks the key as dirty, and Commit writes the dirty keys, with their current values, in one
 * transaction. It drops the marks only after the transaction has succeeded, so a failed one can be
 * repeated. Without a database, Commit just forgets them.
 */
#include "platform/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/Engine.h"

namespace fs = std::filesystem;

namespace {
// Kept in the file's user_version: a lower number is raised to this on opening, a higher one is
// refused.
constexpr int kSchemaVersion = 1;
// Opening and the last save at exit may wait for another program's lock; a frame may not:
// its commit gives up quickly and the next frame tries again.
constexpr int kOpenWaitMs = 2000;
constexpr int kFrameWaitMs = 2;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string SqliteMessage(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

std::string AboutFile(const std::string& path, const std::string& text) {
    return "settings database '" + path + "': " + text;
}

// The low byte of a result is its primary code; extended codes add detail above it.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool IsLocked(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Texts are read by their length: a stored text may hold NUL bytes.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length: sqlite3_column_text may convert the value, and the
    // byte count must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// A NULL gives no value, so Load leaves that key out as if it were not set; a blob is read as
// text.
std::optional<SettingsStore::Value> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_NULL:
            return std::nullopt;
        default:
            return ColumnText(stmt, column);
    }
}

void BindValue(sqlite3_stmt* stmt, int index, const SettingsStore::Value& value) {
    if (auto i = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(stmt, index, *i);
    } else if (auto d = std::get_if<double>(&value)) {
        sqlite3_bind_double(stmt, index, *d);
    } else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_STATIC means that SQLite keeps only the pointer, so the value must live unchanged
        // until the statement has run and its bindings are cleared, as WriteKey does.
        sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

// A whole number only when it fits: a stored 1e12 or NaN is not read as some other number.
std::optional<int> AsInt(const SettingsStore::Value& value) {
    constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    if (auto i = std::get_if<int64_t>(&value))
        if (*i >= kLowest && *i <= kHighest) return static_cast<int>(*i);
    // Truncated toward zero before the range test: 2.7 reads as 2 and 2147483647.5 still fits,
    // while 2147483648.0 gives no value.
    if (auto d = std::get_if<double>(&value))
        if (std::isfinite(*d) && std::trunc(*d) >= kLowest && std::trunc(*d) <= kHighest) return static_cast<int>(*d);
    return std::nullopt;
}

std::string Describe(const SettingsStore::Value& value) {
    if (auto i = std::get_if<int64_t>(&value)) return "the number " + std::to_string(*i);
    if (auto d = std::get_if<double>(&value)) {
        char shortest[32];
        return "the number " + std::string(shortest, std::to_chars(shortest, shortest + sizeof shortest, *d).ptr);
    }
    return "the text \"" + std::get<std::string>(value) + "\"";
}

// The store writes into the log of the current engine; without one (a store used on its
// own, or closing after its engine) the line still reaches standard error.
void Report(LogLevel level, std::string text) {
    if (Engine::HasCurrent())
        Engine::Current().log().Write(level, std::move(text));
    else
        LogSink().Write(level, std::move(text));
}

// SQLite's files beside a database that reading it in WAL mode creates, even read-only.
std::vector<fs::path> AbsentSideFiles(const std::string& path) {
    // Must be listed before the database is opened: a side file that was there already may hold
    // another program's commits and must not be removed.
    std::vector<fs::path> absent;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec;
        if (!fs::exists(path + suffix, ec)) absent.emplace_back(path + suffix);
    }
    return absent;
}
}  // namespace

// The commit's two statements for one table.
struct SettingsStore::TableStatements {
    Statement upsert{nullptr, &sqlite3_finalize};
    Statement remove{nullptr, &sqlite3_finalize};
};

struct SettingsStore::Db {
    // Declared before the statements so that it is destroyed after them: sqlite3_close refuses to
    // close a connection that still has unfinalized statements.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, &sqlite3_close};
    TableStatements prefs;
    TableStatements settings;

    Db(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        // Taken over before the result is checked, because a failed open normally still returns a
        // connection that has to be closed, and its message is needed below.
        handle.reset(opened);
        if (rc != SQLITE_OK) throw StoreError("cannot open: " + SqliteMessage(opened));
        sqlite3_busy_timeout(opened, kOpenWaitMs);
    }
    sqlite3* get() const { return handle.get(); }
    int Run(const char* sql) const { return sqlite3_exec(get(), sql, nullptr, nullptr, nullptr); }
    void Exec(const std::string& sql) const {
        if (Run(sql.c_str()) != SQLITE_OK) throw StoreError(SqliteMessage(get()));
    }
    Statement Prepare(const char* sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(get(), sql, -1, &stmt, nullptr) != SQLITE_OK) throw StoreError(SqliteMessage(get()));
        return Statement(stmt, &sqlite3_finalize);
    }
    int QueryInt(const char* sql) const {
        Statement stmt = Prepare(sql);
        int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StoreError(SqliteMessage(get()));
        return rc == SQLITE_ROW ? sqlite3_column_int(stmt.get(), 0) : 0;
    }
    bool HasTable(const std::string& name) const {
        return QueryInt(("SELECT count(*) FROM sqlite_master WHERE name='" + name + "'").c_str()) > 0;
    }
    void CheckSchema() const;
    void CheckColumns(const std::string& table) const;
    void PrepareFor(TableStatements& statements, const std::string& table);
};

// Refuses (throws) anything but a settings database this game can use. The settings
// table is optional (a database from before it existed gets it when opened for writing).
void SettingsStore::Db::CheckSchema() const {
    // A file with no tables at all passes, as an empty database; OpenForWriting then creates both
    // tables in it.
    int tables = QueryInt("SELECT count(*) FROM sqlite_master WHERE type='table'");
    bool hasPrefs = HasTable("prefs");
    if (tables > 0 && !hasPrefs) throw StoreError("not a settings database (no table 'prefs')");
    int version = QueryInt("PRAGMA user_version");
    if (version > kSchemaVersion)
        throw StoreError("made by a newer version of the game (schema " + std::to_string(version) + ")");
    if (hasPrefs) CheckColumns("prefs");
    if (HasTable("settings")) CheckColumns("settings");
}

// Each table must be (key PRIMARY KEY, value): the commit's upsert relies on the key.
void SettingsStore::Db::CheckColumns(const std::string& table) const {
    // pk is nonzero for each column of the primary key, so a key over both columns reads "key
    // PRIMARY KEY, value PRIMARY KEY" and is refused. Names compare in lower case, and the
    // declared types are not looked at.
    Statement stmt =
        Prepare(("SELECT lower(name), pk FROM pragma_table_info('" + table + "') ORDER BY cid").c_str());
    std::string columns;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        if (!columns.empty()) columns += ", ";
        columns += ColumnText(stmt.get(), 0) + (sqlite3_column_int(stmt.get(), 1) ? " PRIMARY KEY" : "");
    }
    if (columns != "key PRIMARY KEY, value")
        throw StoreError("table '" + table + "' has the columns (" + columns + "), not (key PRIMARY KEY, value)");
}

void SettingsStore::Db::PrepareFor(TableStatements& statements, const std::string& table) {
    Exec("CREATE TABLE IF NOT EXISTS " + table + "(key TEXT PRIMARY KEY, value)");
    statements.upsert = Prepare(("INSERT INTO " + table + "(key, value) VALUES(?1, ?2) " +
                                 "ON CONFLICT(key) DO UPDATE SET value=excluded.value")
                                    .c_str());
    statements.remove = Prepare(("DELETE FROM " + table + " WHERE key=?1").c_str());
}

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::string& path) : path_(path) {
    try {
        std::error_code ec;
        bool existed = fs::exists(path_, ec);
        if (existed) CheckAndLoad();
        OpenForWriting(existed);
    } catch (const StoreError& e) {
        db_.reset();
        throw StoreError(AboutFile(path, e.what()));
    }
}

SettingsStore::~SettingsStore() {
    if (!db_) return;
    // Back to the long wait for the last try, 2000 ms rather than the 2 ms of a frame. A
    // StoreError must not leave a destructor, so it is only reported.
    sqlite3_busy_timeout(db_->get(), kOpenWaitMs);
    try {
        if (!Commit()) Report(LogLevel::Error, AboutFile(path_, "the last changes are lost (" + failure_ + ")"));
    } catch (const StoreError& e) {
        Report(LogLevel::Error, e.what());
    }
}

// Everything that can refuse a file is read through a read-only connection, so a refused
// file keeps its bytes; the side files that this reading made are removed again.
void SettingsStore::CheckAndLoad() {
    std::vector<fs::path> absent = AbsentSideFiles(path_);
    try {
        // Lives inside the try block so that a throw closes this connection before the handler
        // removes the side files.
        Db reader(path_, SQLITE_OPEN_READONLY);
        reader.CheckSchema();
        Load(reader, prefs_);
        if (reader.HasTable(settings_.name_)) Load(reader, settings_);
    } catch (const StoreError&) {
        for (const fs::path& side : absent) {
            std::error_code ec;
            fs::remove(side, ec);
        }
        throw;
    }
}

void SettingsStore::Load(const Db& db, StoreTable& table) {
    const std::string name = table.name_;
    Statement stmt = db.Prepare(("SELECT key, value FROM " + name).c_str());
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // SQLite allows NULL in a TEXT PRIMARY KEY column, so the table's form alone does not rule
        // it out.
        if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL)
            throw StoreError("a row of '" + name + "' has a NULL key (no setting can have that name)");
        if (auto value = ColumnValue(stmt.get(), 1)) table.values_[ColumnText(stmt.get(), 0)] = std::move(*value);
    }
    // The loop ends on an error as well as after the last row; without this check a half-read
    // table would pass for a whole one.
    if (rc != SQLITE_DONE) throw StoreError(SqliteMessage(db.get()));
}

// Only reached once the file is known to be a settings database (or did not exist).
void SettingsStore::OpenForWriting(bool existed) {
    // SQLITE_OPEN_CREATE is given only for a new file. If a checked file has vanished since,
    // opening fails rather than starting an empty database.
    db_ = std::make_unique<Db>(path_, SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE));
    // SQLite may fall back to read-only access on a write-protected file and still report success,
    // so this is asked before the first write.
    if (sqlite3_db_readonly(db_->get(), "main") == 1) throw StoreError("the file cannot be written");
    db_->Exec("PRAGMA journal_mode=WAL");
    db_->Exec("PRAGMA synchronous=NORMAL");
    db_->PrepareFor(db_->prefs, prefs_.name_);
    db_->PrepareFor(db_->settings, settings_.name_);
    if (db_->QueryInt("PRAGMA user_version") < kSchemaVersion)
        db_->Exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
    // Last, so that the setup above still runs with the long wait set by Db's constructor.
    sqlite3_busy_timeout(db_->get(), kFrameWaitMs);
}

// ---- tables ----

const StoreTable::Value* StoreTable::Lookup(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A value written by hand that the game cannot read is told once; the file keeps it.
void StoreTable::ReportUnreadable(std::string_view key, const Value& value, const char* wanted) const {
    if (!reportedUnreadable_.emplace(key).second) return;
    Report(LogLevel::Warning, std::string(valueKind_) + " '" + std::string(key) + "' holds " + Describe(value) +
                                  ", not " + wanted + "; the game uses its default");
}

void StoreTable::ReportUnusable(std::string_view key, const char* wanted) const {
    if (const Value* v = Lookup(key)) ReportUnreadable(key, *v, wanted);
}

int StoreTable::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Lookup(key);
    if (!v) return defaultValue;
    if (auto i = AsInt(*v)) return *i;
    ReportUnreadable(key, *v, "a whole number");
    return defaultValue;
}

// Takes integers as well as doubles, while GetString converts no number: a stored 5 read as text
// gives the default and a warning.
float StoreTable::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Lookup(key);
    if (!v) return defaultValue;
    if (auto d = std::get_if<double>(v)) return static_cast<float>(*d);
    if (auto i = std::get_if<int64_t>(v)) return static_cast<float>(*i);
    ReportUnreadable(key, *v, "a number");
    return defaultValue;
}

std::string StoreTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Lookup(key);
    if (!v) return std::string(defaultValue);
    if (auto s = std::get_if<std::string>(v)) return *s;
    ReportUnreadable(key, *v, "a text");
    return std::string(defaultValue);
}

bool StoreTable::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

std::vector<std::pair<std::string, StoreTable::Value>> StoreTable::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(values_.begin(), values_.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

void StoreTable::Write(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The comparison includes the type: 1 stored as an integer and then set as the float 1.0
        // counts as a change.
        if (it->second == value) return;  // unchanged writes cost no commit
        it->second = std::move(value);
        if (!dirty_.contains(key)) dirty_.emplace(key);
        ++version_;
        return;
    }
    values_.emplace(std::string(key), std::move(value));
    dirty_.emplace(key);
    ++version_;
}

void StoreTable::SetInt(std::string_view key, int value) { Write(key, static_cast<int64_t>(value)); }
void StoreTable::SetFloat(std::string_view key, float value) { Write(key, static_cast<double>(value)); }
void StoreTable::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void StoreTable::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // The key is now dirty but has no value, which WriteKey takes as a delete.
    if (!dirty_.contains(key)) dirty_.emplace(key);
    ++version_;
}

// The wipe stands in for all earlier changes, so the dirty keys go too. Setting a, clearing and
// setting b leaves just the wipe flag and b: the commit deletes every row, then inserts b.
void StoreTable::Clear() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
    ++version_;
}

// ---- commit ----

bool SettingsStore::Pending() const {
    return !prefs_.dirty_.empty() || prefs_.wipeAll_ || !settings_.dirty_.empty() || settings_.wipeAll_;
}

bool SettingsStore::Commit() {
    if (!Pending()) return true;
    if (db_ && !WritePending()) return false;
    // A kept failure text means that earlier tries failed, so the success is told once and the
    // next failure counts as new.
    if (!failure_.empty()) {
        Report(LogLevel::Info, AboutFile(path_, "the waiting changes are saved"));
        failure_.clear();
    }
    ForgetPending();
    return true;
}

void SettingsStore::ForgetPending() {
    for (StoreTable* table : {&prefs_, &settings_}) {
        table->dirty_.clear();
        table->wipeAll_ = false;
    }
}

// One transaction for every pending change; on failure nothing is written and the
// in-memory copy still holds the changes for the next try.
bool SettingsStore::WritePending() {
    // IMMEDIATE takes the write lock at the start, so another program's write lock shows here,
    // before any change has been written.
    int rc = db_->Run("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = WriteChanges(prefs_, db_->prefs);
    if (rc == SQLITE_OK) rc = WriteChanges(settings_, db_->settings);
    if (rc == SQLITE_OK) rc = db_->Run("COMMIT");
    if (rc == SQLITE_OK) return true;
    // Read before the rollback, whose own result would replace it. Autocommit is on when no
    // transaction is open, because BEGIN failed or SQLite has already rolled back by itself; a
    // ROLLBACK would then only fail.
    std::string message = SqliteMessage(db_->get());
    if (!sqlite3_get_autocommit(db_->get())) db_->Run("ROLLBACK");
    OnWriteFailed(message, IsLocked(rc));
    return false;
}

int SettingsStore::WriteChanges(const StoreTable& table, TableStatements& statements) {
    // The wipe must run before the keys: those set after it would otherwise be deleted again.
    if (table.wipeAll_)
        if (int rc = db_->Run(("DELETE FROM " + std::string(table.name_)).c_str()); rc != SQLITE_OK) return rc;
    for (const std::string& key : table.dirty_)
        if (int rc = WriteKey(table, statements, key); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

int SettingsStore::WriteKey(const StoreTable& table, TableStatements& statements, const std::string& key) {
    auto it = table.values_.find(key);
    sqlite3_stmt* stmt = it == table.values_.end() ? statements.remove.get() : statements.upsert.get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != table.values_.end()) BindValue(stmt, 2, it->second);
    int rc = sqlite3_step(stmt);
    // The prepared statement is used again for the next key: the reset makes it ready to run, and
    // clearing drops the pointers into key and value.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Told once per episode: a frame loop calling Commit every frame would otherwise repeat it
// sixty times a second for as long as the other program keeps its lock.
void SettingsStore::OnWriteFailed(const std::string& message, bool locked) {
    if (message == failure_) return;
    // Stored before the throw, so that the next Commit failing with the same message returns false
    // quietly.
    failure_ = message;
    if (!locked) throw StoreError(AboutFile(path_, message));
    Report(LogLevel::Warning,
           AboutFile(path_, message + " by another program; the changes wait and are saved once it is free"));
}
