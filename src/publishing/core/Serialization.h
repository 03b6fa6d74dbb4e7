#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/storage/Json.h"

namespace Relay {

/// A list as a record of its own: {"target": [...]}.
template <class T>
struct ListSerialization {
    std::vector<T> target;

    DESCRIBE(ListSerialization, (), target)
};

/// A dictionary as two lists: {"keys": [...], "values": [...]}.
template <class Key, class Value>
struct DictionarySerialization {
    using Dictionary = engine::OrderedMap<Key, Value>;

    static DictionarySerialization Of(const Dictionary& dictionary) {
        DictionarySerialization lists;
        for (const auto& [key, value] : dictionary) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return lists;
    }

    /// The surplus of the longer list is dropped. Throws std::invalid_argument for a repeated key.
    Dictionary ToDictionary() const {
        Dictionary dictionary;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (dictionary.contains(keys[i])) throw std::invalid_argument("A key is listed twice");
            dictionary[keys[i]] = values[i];
        }
        return dictionary;
    }

    std::vector<Key> keys;
    std::vector<Value> values;

    DESCRIBE(DictionarySerialization, (), keys, values)
};

/// A bare array as the JSON text {"Items": [...]}.
namespace JsonArrays {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    DESCRIBE(Wrapper, (), Items)
};

template <class T>
std::vector<T> FromJson(std::string_view text) {
    return engine::FromJson<Wrapper<T>>(text).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& items, engine::JsonLayout layout = engine::JsonLayout::OneLine) {
    return engine::WriteJson(engine::Codec<Wrapper<T>>::Write({items}), layout);
}

}  // namespace JsonArrays
}  // namespace Relay
