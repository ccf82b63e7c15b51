// A map that remembers the order in which keys first arrived. The tables keep their
// rows and columns in file order, and assigning to an existing key replaces the value
// in place, so a reload or a duplicate row never moves an entry.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ordered_map_detail {
// Lets string-keyed maps be searched with a string_view without building a string.
template <typename K>
struct Hash : std::hash<K> {};
template <>
struct Hash<std::string> {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename K>
using Equal = std::conditional_t<std::is_same_v<K, std::string>, std::equal_to<>, std::equal_to<K>>;
template <typename K>
using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;
}  // namespace ordered_map_detail

template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using LookupKey = ordered_map_detail::LookupKey<K>;

    // Stores `value` under `key`: a new key goes to the end, a known key keeps its place.
    V& Set(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) return entries_.emplace_back(key, std::move(value)).second;
        return entries_[it->second].second = std::move(value);
    }

    const V* Find(LookupKey key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(LookupKey key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(LookupKey key) const { return index_.find(key) != index_.end(); }
    // Position of the key in arrival order, or size() when absent.
    size_t IndexOf(LookupKey key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.size() : it->second;
    }

    void Reserve(size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& at(size_t position) const { return entries_[position]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, ordered_map_detail::Hash<K>, ordered_map_detail::Equal<K>> index_;
};
