// The settings store of the browser build, on the page's localStorage: one entry per key,
// "<store>/prefs/<key>" and "<store>/settings/<key>", whose value keeps its type in its
// first letters ("i:12" a whole number, "r:0.5" a real one, "t:..." a text), so every
// reader reads back what it wrote. An entry the game cannot read is told and left as it
// is. A frame's changes go to the storage together at its end (WebStorage.js); a storage
// that refuses them leaves them waiting in memory, and every later commit tries again.
// A game's run claims its store against a second tab (web/page.js takes the claim).
#include <emscripten/emscripten.h>

#include <charconv>
#include <optional>

#include "platform/NumberText.h"
#include "platform/Store.h"
#include "platform/StoreLog.h"

extern "C" {
int gatehold_storage_usable();
int gatehold_storage_claim(const char* name);
int gatehold_storage_list(const char* prefix);
int gatehold_storage_item_size(int index, int part);
void gatehold_storage_item_copy(int index, int part, char* out, int size);
void gatehold_storage_stage(const char* key, int keyLength, const char* value, int valueLength);
void gatehold_storage_stage_wipe(const char* prefix);
int gatehold_storage_commit();
}

namespace {

constexpr int kClaimHeld = 0, kClaimTaken = 1;

std::string AboutStorage(const std::string& name, const std::string& text) {
    return "the browser's storage '" + name + "': " + text;
}

std::string ListedPart(int index, int part) {
    std::string text(static_cast<size_t>(gatehold_storage_item_size(index, part)), '\0');
    gatehold_storage_item_copy(index, part, text.data(), static_cast<int>(text.size()));
    return text;
}

// The whole text must be the number: "12abc" is no whole number the game wrote.
template <typename Number, typename Read>
std::optional<SettingsStore::Value> WholeNumber(std::string_view text, Read read) {
    Number value{};
    auto [end, error] = read(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<SettingsStore::Value> ValueOfEntry(std::string_view entry) {
    if (entry.size() < 2 || entry[1] != ':') return std::nullopt;
    std::string_view body = entry.substr(2);
    switch (entry[0]) {
        case 'i':
            return WholeNumber<int64_t>(body, [](const char* f, const char* l, int64_t& v) { return std::from_chars(f, l, v); });
        case 'r':
            return WholeNumber<double>(body, [](const char* f, const char* l, double& v) {
                return number_text::FromChars(f, l, v);
            });
        case 't':
            return std::string(body);
        default:
            return std::nullopt;
    }
}

std::string EntryOfValue(const SettingsStore::Value& value) {
    if (auto i = std::get_if<int64_t>(&value)) return "i:" + std::to_string(*i);
    if (auto d = std::get_if<double>(&value)) {
        char shortest[32];
        return "r:" + std::string(shortest, number_text::ToChars(shortest, shortest + sizeof shortest, *d).ptr);
    }
    return "t:" + std::get<std::string>(value);
}

}  // namespace

// The store's place in the storage: the start of every key of its entries.
struct SettingsStore::Db {
    std::string name;
    std::string PrefixOf(const StoreTable& table) const { return name + "/" + table.name_ + "/"; }
};

// The claim is the page's, held as long as the tab is open; the store only checks it.
class SettingsStore::RunLock {
public:
    explicit RunLock(const std::string& name) {
        int claim = gatehold_storage_claim(name.c_str());
        if (claim == kClaimHeld) return;
        if (claim == kClaimTaken)
            throw StoreError("in use by the game in another tab or window; close it there to play here");
        store_log::Write(LogLevel::Warning,
                         AboutStorage(name, "this browser cannot claim it for one tab (the page needs https or "
                                            "localhost for that); a second tab could play on it at the same time"));
    }
};

SettingsStore::SettingsStore() = default;

// `path` names the store in the page's storage. The claim comes before any reading, so a
// second tab refuses before it has loaded what the first one is changing.
SettingsStore::SettingsStore(const std::string& path, StoreAccess access) : path_(path) {
    if (!gatehold_storage_usable())
        throw StoreError(AboutStorage(path, "the browser gives this page no storage (its site data may be blocked); "
                                            "allow it to keep the game's progress"));
    try {
        if (access == StoreAccess::TheRunOnly) lock_ = std::make_unique<RunLock>(path_);
    } catch (const StoreError& e) {
        throw StoreError(AboutStorage(path, e.what()));
    }
    db_ = std::make_unique<Db>(Db{path_});
    Load(*db_, prefs_);
    Load(*db_, settings_);
}

SettingsStore::~SettingsStore() {
    if (db_) FinalSave();
}

// An entry the game did not write ("12" with no type, "i:twelve") is not guessed at: it
// is told, and stays in the storage until the game writes that key or wipes its table.
void SettingsStore::Load(const Db& db, StoreTable& table) {
    const int count = gatehold_storage_list(db.PrefixOf(table).c_str());
    for (int i = 0; i < count; ++i) {
        std::string key = ListedPart(i, 0), entry = ListedPart(i, 1);
        if (auto value = ValueOfEntry(entry)) {
            table.values_[key] = std::move(*value);
            continue;
        }
        store_log::Write(LogLevel::Warning, std::string(table.valueKind_) + " '" + key + "' is \"" + entry +
                                                "\" in the browser's storage, which the game cannot read; "
                                                "the game uses its default and leaves the entry as it is");
    }
}

bool SettingsStore::Pending() const {
    return !prefs_.dirty_.empty() || prefs_.wipeAll_ || !settings_.dirty_.empty() || settings_.wipeAll_;
}

void SettingsStore::ForgetPending() {
    for (StoreTable* table : {&prefs_, &settings_}) {
        table->dirty_.clear();
        table->wipeAll_ = false;
    }
}

// The first refusal of a run of them is thrown (the engine logs it); the following
// commits try again quietly, and the first that gets through says so.
bool SettingsStore::Commit() {
    if (!Pending()) return true;
    if (db_ && !WritePending()) {
        problem_ = SaveProblem::StorageRefused;
        if (!failure_.empty()) return false;
        failure_ = "refused";
        throw StoreError(AboutStorage(path_, "it refuses the changes (it is full, or the browser keeps nothing for "
                                             "this page); they wait in memory and are saved once it takes them"));
    }
    if (!failure_.empty()) {
        store_log::Write(LogLevel::Info, AboutStorage(path_, "the waiting changes are saved"));
        failure_.clear();
    }
    problem_ = SaveProblem::None;
    ForgetPending();
    return true;
}

bool SettingsStore::WritePending() {
    for (const StoreTable* table : {&prefs_, &settings_}) {
        const std::string prefix = db_->PrefixOf(*table);
        if (table->wipeAll_) gatehold_storage_stage_wipe(prefix.c_str());
        for (const std::string& key : table->dirty_) {
            const std::string entryKey = prefix + key;
            auto it = table->values_.find(key);
            if (it == table->values_.end()) {
                gatehold_storage_stage(entryKey.data(), static_cast<int>(entryKey.size()), nullptr, 0);
                continue;
            }
            const std::string entry = EntryOfValue(it->second);
            gatehold_storage_stage(entryKey.data(), static_cast<int>(entryKey.size()), entry.data(),
                                   static_cast<int>(entry.size()));
        }
    }
    return gatehold_storage_commit() == 0;
}

bool SettingsStore::FinalSave() {
    try {
        if (Commit()) return true;
    } catch (const StoreError&) {
        // told below, as the error it now is
    }
    if (lostReported_ == failure_) return false;
    lostReported_ = failure_;
    store_log::Write(LogLevel::Error, AboutStorage(path_, "the last changes could not be saved"));
    return false;
}
