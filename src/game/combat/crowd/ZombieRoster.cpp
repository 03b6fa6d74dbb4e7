/*
 * Hands out zombie records from blocks of slots that are used again and again. A slot goes from
 * the free list into the order on Add, into the lingering queue on Remove, and back to the free
 * list in Tidy, which is where the record is destroyed.
 */
#include "game/combat/crowd/ZombieRoster.h"

#include <stdexcept>

#include "engine/base/Time.h"

namespace game {

ZombieInfo* ZombieRoster::Find(const engine::Object& object) const {
    const auto found = m_byObject.find(&object);
    return found == m_byObject.end() ? nullptr : &*found->second->record;
}

ZombieRoster::Slot& ZombieRoster::TakeSlot() {
    if (m_free.empty()) {
        m_blocks.push_back(std::make_unique<Slot[]>(kBlockSize));
        // Pushed backwards because slots are taken from the back, so a fresh block is filled from
        // its first slot on.
        for (std::size_t i = kBlockSize; i-- > 0;) m_free.push_back(&m_blocks.back()[i]);
    }
    Slot& slot = *m_free.back();
    m_free.pop_back();
    return slot;
}

ZombieInfo& ZombieRoster::Add(engine::Object& object, EZombieType type) {
    if (Find(object)) throw std::invalid_argument(object.Name() + " is in the crowd already");
    Slot& slot = TakeSlot();
    ZombieInfo& zombie = slot.record.emplace(object, type);
    slot.place = m_order.size();
    m_order.push_back(&zombie);
    m_slots.push_back(&slot);
    m_byObject.emplace(&object, &slot);
    return zombie;
}

void ZombieRoster::Remove(ZombieInfo& zombie) {
    const auto found = m_byObject.find(zombie.ZombieObject);
    if (found == m_byObject.end()) return;
    Slot& slot = *found->second;
    m_byObject.erase(found);
    m_order[slot.place] = nullptr;
    m_slots[slot.place] = nullptr;
    slot.leftAt = engine::Time::PreciseNow();
    m_lingering.push_back(&slot);
    zombie.Detach();
}

void ZombieRoster::Tidy() {
    // Slots queue up in the order they left, so the first that is too recent ends the search.
    while (!m_lingering.empty() && engine::Time::PreciseNow() > m_lingering.front()->leftAt + kLingerSeconds) {
        m_lingering.front()->record.reset();
        m_free.push_back(m_lingering.front());
        m_lingering.pop_front();
    }

    // A gap costs a walk next to nothing, so they are left until there are many.
    constexpr std::size_t kPlacesPerGap = 8;
    // With 80 places, 10 gaps are left alone (10 * 8 = 80) and 11 are closed.
    if ((m_order.size() - m_byObject.size()) * kPlacesPerGap <= m_order.size()) return;
    std::erase(m_order, nullptr);
    std::erase(m_slots, nullptr);
    // Both lists had their nulls at the same places, so they still match, but the survivors have
    // moved up.
    for (std::size_t place = 0; place < m_slots.size(); ++place) m_slots[place]->place = place;
}

}  // namespace game
