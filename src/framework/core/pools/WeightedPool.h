#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/base/Describe.h"
#include "engine/base/Random.h"

namespace VeskLib {

/// A weighted random choice. In content: `{m_weights: [1, 3], m_data: [A, B]}`.
template <class T>
class WeightedPool {
public:
    void Add(T element, int weight) {
        m_totalWeight = TotalWeight() + weight;
        m_data.push_back(std::move(element));
        m_weights.push_back(weight);
    }

    /// Removes the last element that is equal, and answers whether there was one.
    bool Remove(const T& element) {
        for (int i = Count() - 1; i >= 0; --i) {
            if (!(m_data[i] == element)) continue;
            m_totalWeight = TotalWeight() - m_weights.at(i);
            m_data.erase(m_data.begin() + i);
            m_weights.erase(m_weights.begin() + i);
            return true;
        }
        return false;
    }

    /// Draws one number from the run's generator, or none for a single element. Throws when the pool is empty, and
    /// answers `T{}` when the weights fall short of the total or are all zero.
    T PickRandom() const {
        if (m_data.empty()) throw std::runtime_error("Weighted pool is empty");
        if (m_data.size() == 1) return m_data.front();
        int draw = engine::Random().Range(0, TotalWeight());
        for (std::size_t i = 0; i < m_data.size(); ++i) {
            draw -= m_weights.at(i);
            if (draw < 0) return m_data[i];
        }
        return T{};
    }

    void Clear() { *this = {}; }
    int Count() const { return static_cast<int>(m_data.size()); }
    const std::vector<T>& Data() const { return m_data; }
    const std::vector<int>& Weights() const { return m_weights; }

    int TotalWeight() const {
        if (m_totalWeight == kUnknown) m_totalWeight = std::accumulate(m_weights.begin(), m_weights.end(), 0);
        return m_totalWeight;
    }
    void SetTotalWeight(int total) { m_totalWeight = total; }

    void OnRead() { m_totalWeight = kUnknown; }

private:
    static constexpr int kUnknown = -1;

    std::vector<int> m_weights;
    std::vector<T> m_data;
    mutable int m_totalWeight = kUnknown;

    DESCRIBE(WeightedPool, (), m_weights, m_data)
};

}  // namespace VeskLib
