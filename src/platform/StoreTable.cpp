// The store's tables in memory, the same on every build: typed reads with one warning per
// key for a value that cannot be read, and the record of which keys changed since the
// last commit. Store.cpp (SQLite) and the browser's store write them out.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/NumberText.h"
#include "platform/Store.h"
#include "platform/StoreLog.h"

namespace {

// A whole number only when it fits: a stored 1e12 or NaN is not read as some other number.
std::optional<int> AsInt(const StoreTable::Value& value) {
    constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    if (auto i = std::get_if<int64_t>(&value))
        if (*i >= kLowest && *i <= kHighest) return static_cast<int>(*i);
    if (auto d = std::get_if<double>(&value))
        if (std::isfinite(*d) && std::trunc(*d) >= kLowest && std::trunc(*d) <= kHighest) return static_cast<int>(*d);
    return std::nullopt;
}

std::string Describe(const StoreTable::Value& value) {
    if (auto i = std::get_if<int64_t>(&value)) return "the number " + std::to_string(*i);
    if (auto d = std::get_if<double>(&value)) {
        char shortest[32];
        return "the number " + std::string(shortest, number_text::ToChars(shortest, shortest + sizeof shortest, *d).ptr);
    }
    return "the text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

void store_log::Write(LogLevel level, std::string text) {
    if (Engine::HasCurrent())
        Engine::Current().log().Write(level, std::move(text));
    else
        LogSink().Write(level, std::move(text));
}

const StoreTable::Value* StoreTable::Lookup(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A value written by hand that the game cannot read is told once; the storage keeps it.
void StoreTable::ReportUnreadable(std::string_view key, const Value& value, const char* wanted) const {
    if (!reportedUnreadable_.emplace(key).second) return;
    store_log::Write(LogLevel::Warning, std::string(valueKind_) + " '" + std::string(key) + "' holds " + Describe(value) +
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
    if (!dirty_.contains(key)) dirty_.emplace(key);
    ++version_;
}

void StoreTable::Clear() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
    ++version_;
}
