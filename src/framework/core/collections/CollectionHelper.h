#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace VeskLib::CollectionHelper {

/// Inserts into a list that ascends by `key`. Among equals, an item goes behind them when they are the last, in front
/// of them when they are the first, and otherwise in front of the one that a binary search meets. The order of event
/// callbacks of one priority rests on this.
template <class T, class Key = std::identity>
void AddSorted(std::vector<T>& list, T item, Key key = {}) {
    const auto value = std::invoke(key, item);
    if (list.empty() || std::invoke(key, list.back()) <= value) return list.push_back(std::move(item));

    std::size_t low = 0;
    std::size_t high = std::invoke(key, list.front()) >= value ? 0 : list.size();
    while (low < high) {
        const std::size_t middle = (low + high - 1) / 2;
        const auto found = std::invoke(key, list[middle]);
        if (found < value) {
            low = middle + 1;
        } else {
            high = middle;
            if (found == value) low = middle;
        }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(low), std::move(item));
}

template <class Collection>
bool IsEmpty(const Collection& collection) {
    return collection.empty();
}

/// Draws from the run's generator, so the same seed gives the same order.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[engine::Random().Range(0, count)], list[count - 1]);
    }
}

}  // namespace VeskLib::CollectionHelper
