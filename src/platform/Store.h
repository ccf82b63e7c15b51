// The stored-settings store: integers and texts by key, kept in an SQLite database
// (table prefs(key TEXT PRIMARY KEY, value), WAL mode). Reads come from an in-memory
// copy; writes change the copy at once and are committed once per frame, only for keys
// whose value changed. A file that cannot be used is an error and keeps its bytes. Another
// program's lock on the database never stalls a frame: the changes wait for a later commit.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    using Value = std::variant<int64_t, std::string, double>;

    // An in-memory store that is never written anywhere (tests, runs without --store).
    SettingsStore();
    // Opens or creates the database at `path`; throws StoreError and leaves the file as it was.
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changed keys in one transaction; called by the engine at the end of a frame.
    // False when they could not be written yet: they stay pending for the next call. The
    // first failure of a kind is reported (a lock as a warning in the log, anything else as
    // a thrown StoreError); the same failure on the following calls is quiet.
    bool Commit();
    bool persistent() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    size_t size() const { return values_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Db;
    void CheckAndLoad();
    void Load(const Db& db);
    void OpenForWriting(bool existed);
    bool WritePending();
    int WriteChanges();
    int WriteKey(const std::string& key);
    void OnWriteFailed(const std::string& message, bool locked);
    void ForgetPending();
    void Write(std::string_view key, Value value);
    const Value* Lookup(std::string_view key) const;
    void ReportUnreadable(std::string_view key, const Value& value, const char* wanted) const;

    std::string path_;
    std::unique_ptr<Db> db_;
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
    bool wipeAll_ = false;
    std::string failure_;  // the failure the pending changes wait on, already reported
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> reportedUnreadable_;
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
    static void DeleteAll();
    static void Save();
};
