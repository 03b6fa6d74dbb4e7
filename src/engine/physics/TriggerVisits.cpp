/*
 * Finds out which trigger visits began, lasted or ended by comparing two lists, this step's and
 * the last one's. Each step calls Begin, then Add for every overlap, then Announce. The visits of
 * one visitor form a chain of indices that starts at the number in its record, so matching walks
 * only that visitor's triggers and not the whole list. A session number beside each collider tells
 * its present use from an earlier one.
 */
#include "engine/physics/TriggerVisits.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Remembered, because searching an object for an interface is slow and a crowd makes thousands of visits a step.
const std::vector<ColliderRecord::Listener>& ListenersOf(Collider& collider) {
    ColliderRecord& record = collider.Record();
    const auto& components = collider.Owner().Components();
    // The number of components is what marks the remembered list as current; it is rebuilt when
    // that number differs from the one last seen.
    if (std::exchange(record.componentsSeen, components.size()) != components.size()) {
        record.listeners.clear();
        for (const auto& component : components) {
            auto* listener = dynamic_cast<TriggerListener*>(component.get());
            if (listener) record.listeners.push_back({component.get(), listener});
        }
    }
    return record.listeners;
}

}  // namespace

void TriggerVisits::Begin() {
    // Swapping keeps both buffers in use: this step's visits become the last ones, and the list
    // from two steps ago is emptied and refilled.
    m_visits.swap(m_lastVisits);
    m_visits.clear();
    m_visits.reserve(m_lastVisits.capacity());
}

void TriggerVisits::Add(Collider& trigger, Collider& visitor) {
    // Read before the record is overwritten, because the new visit goes in front of the chain. A
    // visitor added at index 3 and again at 7 has firstVisit 7, whose next is 3, whose next is
    // kNone.
    const std::uint32_t next = FirstVisitOf(visitor);
    visitor.Record().firstVisit = static_cast<std::uint32_t>(m_visits.size());
    m_visits.push_back({{&trigger, trigger.Record().session}, {&visitor, visitor.Record().session}, next});
}

void TriggerVisits::Announce() {
    // Settles every match before the first listener runs, since listeners may change the
    // colliders.
    MatchWithLastStep();
    const auto tellBoth = [](const Visit& visit, Change change) {
        Tell(visit.trigger, visit.visitor, change);
        Tell(visit.visitor, visit.trigger, change);
    };
    for (const Visit& visit : m_lastVisits) {
        if (!visit.isInBothSteps) tellBoth(visit, Change::Exit);
    }
    for (const Visit& visit : m_visits) tellBoth(visit, visit.isInBothSteps ? Change::Stay : Change::Enter);
}

// The note on the collider may be left from an earlier step, in which case it leads to somebody else's visit.
std::uint32_t TriggerVisits::FirstVisitOf(Collider& visitor) const {
    const std::uint32_t first = visitor.Record().firstVisit;
    // The index counts only if it lies within this step's list and the visit there belongs to this
    // very collider.
    return first < m_visits.size() && m_visits[first].visitor.collider.Get() == &visitor ? first : kNone;
}

void TriggerVisits::MatchWithLastStep() {
    for (Visit& last : m_lastVisits) {
        // The flag may still be set from the step before, when this visit was in the current list.
        last.isInBothSteps = false;
        // A visitor that is gone stays unmatched, and Tell then makes no call about it.
        if (!last.visitor.collider) continue;
        for (std::uint32_t i = FirstVisitOf(*last.visitor.collider); i != kNone; i = m_visits[i].next) {
            Visit& visit = m_visits[i];
            // Sessions are compared as well, so a collider that is back under a new session gives
            // an exit and an entry, not a stay.
            if (visit.trigger == last.trigger && visit.visitor == last.visitor) {
                visit.isInBothSteps = last.isInBothSteps = true;
            }
        }
    }
}

void TriggerVisits::Tell(const Party& side, const Party& other, Change change) {
    // Checked before every call: the call before may have switched either off, or passed it through a pool.
    const auto isPresent = [change](const Party& party) {
        return party.collider && party.collider->IsActiveAndEnabled() &&
               (change == Change::Exit || party.collider->Record().session == party.session);
    };
    if (!side.collider) return;
    for (const ColliderRecord::Listener& listener : ListenersOf(*side.collider)) {
        if (!isPresent(side) || !isPresent(other)) return;
        if (!listener.component || !listener.component->IsActiveAndEnabled()) continue;
        Guarded([&] {
            switch (change) {
                case Change::Enter: return listener.calls->OnTriggerEnter(*other.collider);
                case Change::Stay: return listener.calls->OnTriggerStay(*other.collider);
                case Change::Exit: return listener.calls->OnTriggerExit(*other.collider);
            }
        });
    }
}

}  // namespace engine
