/*
 * Keeps the entries in a vector, which gives the order, and the index of each key in a hash table,
 * which gives the fast lookup. Both must change together: every key in `m_places` leads to its own
 * entry in `m_entries`. Reads go through `Find`, while insertion happens only in `operator[]`.
 */
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A map that iterates in order of insertion. Lookups take constant time; erasing is linear.
/// Adding or erasing moves the entries, so pointers to values last only until then.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;

    Value& operator[](const Key& key) {
        // The size before appending is the index that the new entry will get; a known key keeps
        // its old one.
        const auto [place, isNew] = m_places.try_emplace(key, m_entries.size());
        if (isNew) m_entries.emplace_back(key, Value());
        return m_entries[place->second].second;
    }
    const Value* Find(const Key& key) const {
        const auto place = m_places.find(key);
        return place == m_places.end() ? nullptr : &m_entries[place->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    bool contains(const Key& key) const { return m_places.contains(key); }

    bool erase(const Key& key) {
        const auto place = m_places.find(key);
        if (place == m_places.end()) return false;
        // The index is copied because the iterator dies with its place.
        const std::size_t index = place->second;
        m_places.erase(place);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        // Later entries moved down by one: after erasing a from a, b, c, b is at 0 and c at 1.
        for (std::size_t i = index; i < m_entries.size(); ++i) m_places[m_entries[i].first] = i;
        return true;
    }
    void clear() {
        m_entries.clear();
        m_places.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // Change only values through these iterators; `m_places` doesn't follow a changed key.
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    // Order counts: the same pairs inserted differently are unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    std::vector<std::pair<Key, Value>> m_entries;
    std::unordered_map<Key, std::size_t> m_places;
};

}  // namespace engine
