// The settings store of the browser build. For now it keeps both tables in memory only:
// a run starts from an empty store and loses its changes when it ends, as the desktop's
// store without a file does. The page's localStorage is the storage to come; until then
// asking for a stored file is refused rather than silently not kept.
#include "platform/Store.h"

// What a browser store will keep of its storage, and its claim on it against a second
// tab; nothing yet.
struct SettingsStore::Db {};
class SettingsStore::RunLock {};

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::string& path, StoreAccess) : path_(path) {
    throw StoreError("settings database '" + path +
                     "': this build keeps its settings in memory only; run it with --memory-store");
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::Pending() const {
    return !prefs_.dirty_.empty() || prefs_.wipeAll_ || !settings_.dirty_.empty() || settings_.wipeAll_;
}

void SettingsStore::ForgetPending() {
    for (StoreTable* table : {&prefs_, &settings_}) {
        table->dirty_.clear();
        table->wipeAll_ = false;
    }
}

// Nothing is written anywhere; the changes stop being pending, as a written commit leaves them.
bool SettingsStore::Commit() {
    if (Pending()) ForgetPending();
    return true;
}

bool SettingsStore::FinalSave() { return Commit(); }
