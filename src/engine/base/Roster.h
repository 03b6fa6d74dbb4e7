#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

/// The members of a system, in the order they joined. Joining and leaving take constant time and are safe during a
/// walk, which skips those who left and doesn't reach those who joined after it began.
template <class T>
class Roster {
public:
    void Add(T* member) {
        if (m_walks == 0 && m_members.size() > 2 * m_places.size()) Compact();
        if (m_places.try_emplace(member, m_members.size()).second) m_members.push_back(member);
    }
    void Remove(T* member) {
        const auto place = m_places.find(member);
        if (place == m_places.end()) return;
        m_members[place->second] = nullptr;
        m_places.erase(place);
    }
    bool Contains(T* member) const { return m_places.contains(member); }
    std::size_t Size() const { return m_places.size(); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(m_walks);
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i]) visit(*member);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    void Compact() {
        std::erase(m_members, nullptr);
        for (std::size_t i = 0; i < m_members.size(); ++i) m_places[m_members[i]] = i;
    }

    std::vector<T*> m_members;
    std::unordered_map<T*, std::size_t> m_places;
    int m_walks = 0;
};

}  // namespace engine
