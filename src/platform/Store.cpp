#include "platform/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/StoreLog.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSchemaVersion = 1;
// Opening and the last save at exit may wait for another program's lock; a frame may not:
// its commit gives up quickly and the next frame tries again.
constexpr int kOpenWaitMs = 2000;
constexpr int kFrameWaitMs = 2;
// The database is a few pages: folding the write-ahead log back every 32 pages (about
// 128 KB) keeps saving possible on a nearly full disk, where SQLite's usual 1000 pages
// (4 MB) would stop it long before the database itself has no room.
constexpr int kCheckpointPages = 32;
constexpr int kLogBytesKept = 256 * 1024;
constexpr const char* kMoveAside =
    "; the game leaves the file as it is: move it aside to start afresh with a new store";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string SqliteMessage(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

std::string AboutFile(const std::string& path, const std::string& text) {
    return "settings database '" + path + "': " + text;
}

// The low byte of a result is its primary code; extended codes add detail above it.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool IsLocked(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A file that is there but is no store this game can use: moving it aside starts afresh.
class UnusableFile : public StoreError {
public:
    using StoreError::StoreError;
};

const char* SpecialFileKind(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "a device";
    }
}

// Looked at before SQLite opens the path: a pipe would keep it waiting for a writer, and a
// folder or a device would only give "disk I/O error" or "unable to open".
void CheckFileKind(const std::string& path) {
    std::error_code ec;
    fs::file_type type = fs::status(path, ec).type();
    if (type == fs::file_type::not_found) {
        fs::path folder = fs::path(path).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec))
            throw StoreError("the folder '" + folder.string() + "' does not exist");
        return;
    }
    if (type == fs::file_type::regular || type == fs::file_type::none) return;  // none: SQLite says why
    throw StoreError(std::string("this is ") + SpecialFileKind(type) +
                     ", not a file; give the game the path of a file");
}

// SQLite's affinity rules for a declared column type, as far as the key needs them: a
// type naming INT makes an integer column; CHAR, CLOB or TEXT a text one; none or BLOB
// keeps what it is given; anything else makes numbers of what looks like one.
bool KeepsTextKeys(const std::string& type) {
    if (type.find("INT") != std::string::npos) return false;
    for (const char* text : {"CHAR", "CLOB", "TEXT", "BLOB"})
        if (type.find(text) != std::string::npos) return true;
    return type.empty();
}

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
    void CheckTable(const std::string& table) const;
    void CheckColumns(const std::string& table) const;
    void CheckTriggers(const std::string& table) const;
    void CheckWritesFit(const std::string& table) const;
    void PrepareFor(TableStatements& statements, const std::string& table);
};

// The run's hold on the store: an exclusive flock on the database file itself, so it
// goes with the file whatever path reaches it, leaves nothing beside it, and the kernel
// lets go however the game ends. It is no POSIX lock, which SQLite's own closing of the
// file would drop. A second game is refused at once.
class SettingsStore::RunLock {
public:
    explicit RunLock(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd_ < 0)
            throw StoreError(std::string("cannot open (") + std::strerror(errno) +
                             "); check the permissions of the file and its folder");
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd_);
            throw StoreError(
                "in use by another game running on it; close that game first, or give this one another store");
        }
        store_log::Write(LogLevel::Warning, AboutFile(path, std::string("cannot be locked (") + std::strerror(error) +
                                                      "); another game could open it at the same time"));
    }
    ~RunLock() { ::close(fd_); }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    int fd_ = -1;
};

// Refuses (throws) anything but a settings database this game can use. The settings
// table is optional (a database from before it existed gets it when opened for writing).
void SettingsStore::Db::CheckSchema() const {
    int tables = QueryInt("SELECT count(*) FROM sqlite_master WHERE type='table'");
    bool hasPrefs = HasTable("prefs");
    if (tables > 0 && !hasPrefs) throw StoreError("not a settings database (no table 'prefs')");
    int version = QueryInt("PRAGMA user_version");
    if (version > kSchemaVersion)
        throw StoreError("made by a newer version of the game (schema " + std::to_string(version) + ")");
    if (hasPrefs) CheckTable("prefs");
    if (HasTable("settings")) CheckTable("settings");
}

// A table the game could read but not write would lose every change of the run.
void SettingsStore::Db::CheckTable(const std::string& table) const {
    CheckColumns(table);
    CheckTriggers(table);
    CheckWritesFit(table);
}

// Each table must be (key PRIMARY KEY, value): the commit's upsert relies on the key. The
// key must stay a text and the value untyped, or a text "5" would come back a number.
void SettingsStore::Db::CheckColumns(const std::string& table) const {
    Statement stmt =
        Prepare(("SELECT lower(name), pk, upper(type) FROM pragma_table_xinfo('" + table + "') ORDER BY cid").c_str());
    std::string columns, keyType, valueType;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        if (!columns.empty()) columns += ", ";
        std::string name = ColumnText(stmt.get(), 0);
        columns += name + (sqlite3_column_int(stmt.get(), 1) ? " PRIMARY KEY" : "");
        (name == "key" ? keyType : valueType) = ColumnText(stmt.get(), 2);
    }
    if (columns != "key PRIMARY KEY, value")
        throw StoreError("table '" + table + "' has the columns (" + columns + "), not (key PRIMARY KEY, value)");
    if (!KeepsTextKeys(keyType))
        throw StoreError("table '" + table + "' declares its key " + keyType + ": the game's keys are texts");
    if (!valueType.empty() && valueType != "BLOB")
        throw StoreError("table '" + table + "' declares its values " + valueType +
                         ": the game keeps numbers and texts there as they are, with no type");
}

// The commit would run another program's trigger, which may refuse or change the writes.
void SettingsStore::Db::CheckTriggers(const std::string& table) const {
    Statement stmt =
        Prepare(("SELECT name FROM sqlite_master WHERE type='trigger' AND lower(tbl_name)='" + table + "'").c_str());
    if (sqlite3_step(stmt.get()) == SQLITE_ROW)
        throw StoreError("table '" + table + "' has a trigger ('" + ColumnText(stmt.get(), 0) +
                         "') that the game's saves would run");
}

namespace {

bool Probe(sqlite3_stmt* stmt, const std::string& key, const std::optional<SettingsStore::Value>& value) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) BindValue(stmt, 2, *value);
    bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    return done;
}

}  // namespace

// The game's own writes, run on a copy of the table's schema in memory: a CHECK, a UNIQUE
// value, a collation that folds letter case, any rule that would refuse or change them
// shows here, while the file is only read.
void SettingsStore::Db::CheckWritesFit(const std::string& table) const {
    using Writes = std::vector<std::pair<std::string, std::optional<Value>>>;
    const Writes writes = {{"Coin", int64_t{5}},       {"coin", std::string("5")}, {"Big", 0.5},
                           {"T1", std::string("1|2")}, {"Coin", int64_t{6}},       {"Energy", int64_t{6}},
                           {"coin", std::nullopt}};
    const Writes kept = {{"Big", 0.5}, {"Coin", int64_t{6}}, {"Energy", int64_t{6}}, {"T1", std::string("1|2")}};
    Db copy(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    Statement schema = Prepare(("SELECT sql FROM sqlite_master WHERE lower(tbl_name)='" + table +
                                "' AND type IN ('table', 'index') AND sql IS NOT NULL ORDER BY type='index'")
                                   .c_str());
    const std::string refused = "table '" + table + "' cannot take the game's writes (";
    while (sqlite3_step(schema.get()) == SQLITE_ROW)
        if (copy.Run(ColumnText(schema.get(), 0).c_str()) != SQLITE_OK)
            throw StoreError(refused + SqliteMessage(copy.get()) + ")");
    TableStatements statements;
    copy.PrepareFor(statements, table);
    for (const auto& [key, value] : writes)
        if (!Probe(value ? statements.upsert.get() : statements.remove.get(), key, value))
            throw StoreError(refused + SqliteMessage(copy.get()) + ")");
    Statement read = copy.Prepare(("SELECT key, value FROM " + table + " ORDER BY key").c_str());
    Writes found;
    while (sqlite3_step(read.get()) == SQLITE_ROW)
        found.emplace_back(ColumnText(read.get(), 0), ColumnValue(read.get(), 1));
    if (found != kept) throw StoreError(refused.substr(0, refused.size() - 2) + ": its rules change them)");
}

void SettingsStore::Db::PrepareFor(TableStatements& statements, const std::string& table) {
    Exec("CREATE TABLE IF NOT EXISTS " + table + "(key TEXT PRIMARY KEY, value)");
    statements.upsert = Prepare(("INSERT INTO " + table + "(key, value) VALUES(?1, ?2) " +
                                 "ON CONFLICT(key) DO UPDATE SET value=excluded.value")
                                    .c_str());
    statements.remove = Prepare(("DELETE FROM " + table + " WHERE key=?1").c_str());
}

SettingsStore::SettingsStore() = default;

// The run's lock comes before any reading: a second game refuses before it has loaded
// what the first one is changing.
SettingsStore::SettingsStore(const std::string& path, StoreAccess access) : path_(path) {
    try {
        CheckFileKind(path_);
        if (access == StoreAccess::TheRunOnly) lock_ = std::make_unique<RunLock>(path_);
        std::error_code ec;
        bool existed = fs::exists(path_, ec);
        if (existed) CheckAndLoad();
        OpenForWriting(existed);
    } catch (const UnusableFile& e) {
        db_.reset();
        lock_.reset();
        throw StoreError(AboutFile(path, e.what() + std::string(kMoveAside)));
    } catch (const StoreError& e) {
        db_.reset();
        lock_.reset();
        throw StoreError(AboutFile(path, e.what()));
    }
}

SettingsStore::~SettingsStore() {
    if (db_) FinalSave();
}

// Everything that can refuse a file is read through a read-only connection, so a refused
// file keeps its bytes; the side files that this reading made are removed again. An
// empty file (a first launch that found the disk full) holds no table: a new store.
void SettingsStore::CheckAndLoad() {
    std::vector<fs::path> absent = AbsentSideFiles(path_);
    try {
        Db reader(path_, SQLITE_OPEN_READONLY);
        try {
            reader.CheckSchema();
            if (reader.HasTable(prefs_.name_)) Load(reader, prefs_);
            if (reader.HasTable(settings_.name_)) Load(reader, settings_);
        } catch (const StoreError& e) {
            throw UnusableFile(e.what());
        }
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
    db_ = std::make_unique<Db>(path_, SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE));
    if (sqlite3_db_readonly(db_->get(), "main") == 1)
        throw StoreError("the file cannot be written; check its permissions and its folder's");
    try {
        db_->Exec("PRAGMA journal_mode=WAL");
        db_->Exec("PRAGMA synchronous=NORMAL");
        db_->Exec("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages));
        db_->Exec("PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept));
        db_->PrepareFor(db_->prefs, prefs_.name_);
        db_->PrepareFor(db_->settings, settings_.name_);
        if (db_->QueryInt("PRAGMA user_version") < kSchemaVersion)
            db_->Exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
    } catch (const StoreError& e) {
        throw StoreError(std::string("the game cannot write to it (") + e.what() +
                         "); free some disk space, or check the permissions of the file and its folder");
    }
    sqlite3_busy_timeout(db_->get(), kFrameWaitMs);
}

// ---- commit ----

bool SettingsStore::Pending() const {
    return !prefs_.dirty_.empty() || prefs_.wipeAll_ || !settings_.dirty_.empty() || settings_.wipeAll_;
}

bool SettingsStore::Commit() {
    if (!Pending()) return true;
    if (db_ && !WritePending()) return false;
    if (!failure_.empty()) {
        store_log::Write(LogLevel::Info, AboutFile(path_, "the waiting changes are saved"));
        failure_.clear();
    }
    problem_ = SaveProblem::None;
    ForgetPending();
    return true;
}

// Once a last save has failed, the other program has had its time: closing tries again
// without waiting.
bool SettingsStore::FinalSave() {
    if (!db_) return Commit();
    if (lostReported_.empty()) sqlite3_busy_timeout(db_->get(), kOpenWaitMs);
    bool saved = false;
    try {
        saved = Commit();
    } catch (const StoreError&) {
        // told below, as the error it now is
    }
    sqlite3_busy_timeout(db_->get(), kFrameWaitMs);
    if (saved) lostReported_.clear();
    if (saved || failure_ == lostReported_) return saved;
    lostReported_ = failure_;
    store_log::Write(LogLevel::Error, AboutFile(path_, "the last changes could not be saved (" + failure_ + ")"));
    return false;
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
    int rc = db_->Run("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = WriteChanges(prefs_, db_->prefs);
    if (rc == SQLITE_OK) rc = WriteChanges(settings_, db_->settings);
    if (rc == SQLITE_OK) rc = db_->Run("COMMIT");
    if (rc == SQLITE_OK) return true;
    std::string message = SqliteMessage(db_->get());
    if (!sqlite3_get_autocommit(db_->get())) db_->Run("ROLLBACK");
    OnWriteFailed(message, rc);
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
void SettingsStore::OnWriteFailed(const std::string& message, int rc) {
    const bool locked = IsLocked(rc);
    problem_ = locked ? SaveProblem::Locked : (rc & 0xff) == SQLITE_FULL ? SaveProblem::DiskFull : SaveProblem::Refused;
    if (message == failure_) return;
    failure_ = message;
    if (!locked) throw StoreError(AboutFile(path_, message));
    store_log::Write(LogLevel::Warning,
           AboutFile(path_, message + " by another program; the changes wait and are saved once it is free"));
}
