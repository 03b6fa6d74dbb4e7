#pragma once

#include <set>

namespace VeskLib {

/// A set in settings or in a save, written as a list; repeats collapse. Sorted, so that it is walked and written in the
/// same order on every machine.
template <class T>
using SerializableHashSet = std::set<T>;

}  // namespace VeskLib
