#include "platform/Store.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>

namespace {
constexpr int kSchemaVersion = 1;

std::string SqliteMessage(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }
}  // namespace

struct SettingsStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ~Db() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close(handle);
    }
    void Exec(const char* sql) const {
        char* error = nullptr;
        if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw StoreError(message);
        }
    }
    int QueryInt(const char* sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) throw StoreError(SqliteMessage(handle));
        int result = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        return result;
    }
};

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::string& path) : path_(path) {
    try {
        Open();
        Load();
    } catch (const StoreError& e) {
        db_.reset();
        throw StoreError("settings database '" + path + "': " + e.what());
    }
}

SettingsStore::~SettingsStore() {
    try {
        Commit();
    } catch (const StoreError&) {
        // Nothing sensible to do while shutting down; the previous commit stands.
    }
}

// Reads before it writes anything, so a file that is not a database (or another
// program's database) is refused untouched.
void SettingsStore::Open() {
    db_ = std::make_unique<Db>();
    bool existed = std::filesystem::exists(path_);
    if (sqlite3_open_v2(path_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw StoreError("cannot open: " + SqliteMessage(db_->handle));
    sqlite3_busy_timeout(db_->handle, 2000);
    int tables = db_->QueryInt("SELECT count(*) FROM sqlite_master WHERE type='table'");
    int prefs = db_->QueryInt("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'");
    int version = db_->QueryInt("PRAGMA user_version");
    if (existed && tables > 0 && prefs == 0) throw StoreError("not a settings database (no table 'prefs')");
    if (version > kSchemaVersion)
        throw StoreError("made by a newer version of the game (schema " + std::to_string(version) + ")");
    db_->Exec("PRAGMA journal_mode=WAL");
    db_->Exec("PRAGMA synchronous=NORMAL");
    db_->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    if (version < kSchemaVersion) db_->Exec("PRAGMA user_version=1");
    if (sqlite3_prepare_v2(db_->handle, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value=excluded.value", -1, &db_->upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_->handle, "DELETE FROM prefs WHERE key=?1", -1, &db_->remove, nullptr) != SQLITE_OK)
        throw StoreError(SqliteMessage(db_->handle));
}

void SettingsStore::Load() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_->handle, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
        throw StoreError(SqliteMessage(db_->handle));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: values_[key] = static_cast<int64_t>(sqlite3_column_int64(stmt, 1)); break;
            case SQLITE_FLOAT: values_[key] = sqlite3_column_double(stmt, 1); break;
            case SQLITE_NULL: break;
            default: {
                const unsigned char* text = sqlite3_column_text(stmt, 1);
                values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    sqlite3_finalize(stmt);
}

const SettingsStore::Value* SettingsStore::Lookup(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Lookup(key);
    if (!v) return defaultValue;
    if (auto i = std::get_if<int64_t>(v)) return static_cast<int>(*i);
    if (auto d = std::get_if<double>(v)) return static_cast<int>(*d);
    return defaultValue;  // a text under this key is not a number
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Lookup(key);
    if (!v) return defaultValue;
    if (auto d = std::get_if<double>(v)) return static_cast<float>(*d);
    if (auto i = std::get_if<int64_t>(v)) return static_cast<float>(*i);
    return defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Lookup(key);
    if (auto s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

void SettingsStore::Write(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) return;  // unchanged writes cost no commit
        it->second = std::move(value);
        if (!dirty_.contains(key)) dirty_.emplace(key);
        return;
    }
    values_.emplace(std::string(key), std::move(value));
    dirty_.emplace(key);
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, static_cast<int64_t>(value)); }
void SettingsStore::SetFloat(std::string_view key, float value) { Write(key, static_cast<double>(value)); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
}

void SettingsStore::Commit() {
    if (!db_ || (dirty_.empty() && !wipeAll_)) {
        if (!db_) {
            dirty_.clear();
            wipeAll_ = false;
        }
        return;
    }
    db_->Exec("BEGIN");
    try {
        if (wipeAll_) db_->Exec("DELETE FROM prefs");
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* stmt = it == values_.end() ? db_->remove : db_->upsert;
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != values_.end()) {
                if (auto i = std::get_if<int64_t>(&it->second)) sqlite3_bind_int64(stmt, 2, *i);
                else if (auto d = std::get_if<double>(&it->second)) sqlite3_bind_double(stmt, 2, *d);
                else {
                    const auto& s = std::get<std::string>(it->second);
                    sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (rc != SQLITE_DONE) throw StoreError(SqliteMessage(db_->handle));
        }
        db_->Exec("COMMIT");
    } catch (const StoreError&) {
        db_->Exec("ROLLBACK");
        throw;  // the in-memory copy still holds the changes; the next commit retries
    }
    dirty_.clear();
    wipeAll_ = false;
}
