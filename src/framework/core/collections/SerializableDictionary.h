#pragma once

#include "engine/base/OrderedMap.h"

namespace VeskLib {

/// A map in settings or in a save. The engine reads and writes its own ordered map, as `{key: value}`.
template <class Key, class Value>
using SerializableDictionary = engine::OrderedMap<Key, Value>;

}  // namespace VeskLib
