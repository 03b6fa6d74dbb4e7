#pragma once

#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/combat/crowd/ZombieInfo.h"

namespace game {

/// The live zombies, in the order they came: `for (ZombieInfo& zombie : crowd.Zombies())`.
/// A walk may kill and spawn: it skips those who left and doesn't reach newcomers. It must not span a physics step.
/// Records lie side by side in blocks, and never move.
class ZombieRoster {
public:
    /// Longer than any shot flies or any blast waits.
    static constexpr float kLingerSeconds = 10;

    class Iterator {
    public:
        Iterator(const std::vector<ZombieInfo*>& order) : m_order(&order), m_end(order.size()) { SkipGaps(); }
        ZombieInfo& operator*() const { return *(*m_order)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            SkipGaps();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return m_index == m_end; }

    private:
        void SkipGaps() {
            while (m_index < m_end && !(*m_order)[m_index]) ++m_index;
        }

        const std::vector<ZombieInfo*>* m_order;
        std::size_t m_index = 0;
        std::size_t m_end;
    };

    Iterator begin() const { return {m_order}; }
    std::default_sentinel_t end() const { return {}; }
    int Count() const { return static_cast<int>(m_byObject.size()); }
    /// None for an object that is no live zombie.
    ZombieInfo* Find(const engine::Object& object) const;

    /// A blank record, at the end of the order. Throws std::invalid_argument when the object has one.
    ZombieInfo& Add(engine::Object& object, EZombieType type);
    /// Does nothing for one that has left already.
    void Remove(ZombieInfo& zombie);
    /// Closes the gaps and frees the records that have lingered long enough. Never during a walk.
    void Tidy();

private:
    static constexpr std::size_t kBlockSize = 500;

    struct Slot {
        std::optional<ZombieInfo> record;
        std::size_t place = 0;  ///< In `m_order`.
        double leftAt = 0;
    };

    Slot& TakeSlot();

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    std::vector<Slot*> m_free;
    std::deque<Slot*> m_lingering;
    /// Both by place; null where a zombie has left.
    std::vector<ZombieInfo*> m_order;
    std::vector<Slot*> m_slots;
    std::unordered_map<engine::Ref<const engine::Object>, Slot*> m_byObject;
};

}  // namespace game
