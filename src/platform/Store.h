// The stored-settings store: integers and texts by key, kept in an SQLite database in WAL
// mode with two tables of the same form (key TEXT PRIMARY KEY, value): prefs, the game's
// progress, and settings, the player's own choices (volumes, language...), which the
// wipe of every progress key leaves alone. Reads come from an in-memory copy; writes
// change the copy at once and are committed once per frame, only for keys whose value
// changed. A file that cannot be used is an error and keeps its bytes. Another program's
// lock on the database never stalls a frame: the changes wait for a later commit. The
// write-ahead log is checkpointed early, so saving needs little free disk. The browser
// build keeps the same tables in the page's localStorage (platform/web/WebStore.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table of the store as the game sees it. A value that cannot be read as the type
// asked for gives the default, with one warning per key; the file keeps it.
class StoreTable {
public:
    using Value = std::variant<int64_t, std::string, double>;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // For a value of the right type that its reader still cannot use (a frame cap of
    // 45): one warning per key naming the value and `wanted`, as for a wrong type.
    void ReportUnusable(std::string_view key, const char* wanted) const;
    // Every key with its value, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;
    // Grows with every change of a value, so a reader can tell that something changed.
    uint64_t version() const { return version_; }
    size_t size() const { return values_.size(); }

private:
    friend class SettingsStore;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // `name`: the table's name in the database; `valueKind`: how a warning names its values.
    StoreTable(const char* name, const char* valueKind) : name_(name), valueKind_(valueKind) {}
    void Write(std::string_view key, Value value);
    const Value* Lookup(std::string_view key) const;
    void ReportUnreadable(std::string_view key, const Value& value, const char* wanted) const;
    void Clear();

    const char* name_;
    const char* valueKind_;
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
    bool wipeAll_ = false;
    uint64_t version_ = 0;
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> reportedUnreadable_;
};

// Shared: tools and tests may open the file beside a running game. TheRunOnly: a game
// takes the file for its whole run, and a second game asking for it is refused.
enum class StoreAccess { Shared, TheRunOnly };

// Why changes wait unsaved: nothing, a full disk, another program's lock, the database
// refusing them (a read-only file, a damaged disk, a rule someone added), or, in the
// browser, its storage refusing them (full, or kept from the page).
enum class SaveProblem { None, DiskFull, Locked, Refused, StorageRefused };

class SettingsStore {
public:
    using Value = StoreTable::Value;

    // An in-memory store that is never written anywhere (tests, runs without --store).
    SettingsStore();
    // Opens or creates the database at `path` (adding the settings table to a database
    // made before it existed; an empty file is a new store); throws StoreError, saying
    // what the player can do, and leaves the file as it was.
    explicit SettingsStore(const std::string& path, StoreAccess access = StoreAccess::Shared);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The progress keys (table prefs).
    int GetInt(std::string_view key, int defaultValue = 0) const { return prefs_.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) { prefs_.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const {
        return prefs_.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) { prefs_.SetString(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const { return prefs_.GetFloat(key, defaultValue); }
    void SetFloat(std::string_view key, float value) { prefs_.SetFloat(key, value); }
    bool HasKey(std::string_view key) const { return prefs_.HasKey(key); }
    void DeleteKey(std::string_view key) { prefs_.DeleteKey(key); }
    void ReportUnusable(std::string_view key, const char* wanted) const { prefs_.ReportUnusable(key, wanted); }
    // Every progress key; the settings table keeps its keys.
    void DeleteAll() { prefs_.Clear(); }
    // The player's own settings (table settings).
    StoreTable& settings() { return settings_; }
    const StoreTable& settings() const { return settings_; }

    // Writes the changed keys of both tables in one transaction; called by the engine at
    // the end of a frame. False when they could not be written yet: they stay pending for
    // the next call. The first failure of a kind is reported (a lock as a warning in the
    // log, anything else as a thrown StoreError); the same failure on the following calls
    // is quiet.
    bool Commit();
    // The last save of a run: waits for another program's lock as long as opening does
    // (once). False when the changes could not be written, after an error in the log
    // naming the file and why (told once for one failure).
    bool FinalSave();
    // Why the last commit left changes unsaved; None once they are saved.
    SaveProblem saveProblem() const { return problem_; }
    bool persistent() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    size_t size() const { return prefs_.size(); }

private:
    struct TableStatements;
    struct Db;
    class RunLock;
    void CheckAndLoad();
    void Load(const Db& db, StoreTable& table);
    void OpenForWriting(bool existed);
    bool Pending() const;
    bool WritePending();
    int WriteChanges(const StoreTable& table, TableStatements& statements);
    int WriteKey(const StoreTable& table, TableStatements& statements, const std::string& key);
    void OnWriteFailed(const std::string& message, int rc);
    void ForgetPending();

    std::string path_;
    // Released after the database is closed (members go in reverse order).
    std::unique_ptr<RunLock> lock_;
    std::unique_ptr<Db> db_;
    StoreTable prefs_{"prefs", "Stored setting"};
    StoreTable settings_{"settings", "Player setting"};
    std::string failure_;  // the failure the pending changes wait on, already reported
    SaveProblem problem_ = SaveProblem::None;
    std::string lostReported_;  // the failure a final save already told as an error
};

// The game's view of the store of the current engine.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // A stored value of the right type that the game still cannot use: one warning per
    // key naming the value and `wanted`; the store keeps the value.
    static void ReportUnusable(std::string_view key, const char* wanted);
    static void DeleteAll();
    static void Save();
};
