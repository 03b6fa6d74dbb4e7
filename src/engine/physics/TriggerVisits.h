#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Collider;

/// Compares who is inside which trigger with the step before, and tells the `TriggerListener`s.
class TriggerVisits {
public:
    /// Starts a step's list, to be filled by `Add`.
    void Begin();
    void Add(Collider& trigger, Collider& visitor);
    /// All exits first, then entries and stays in the order they were added.
    void Announce();

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Party {
        Ref<Collider> collider;
        std::uint32_t session;

        bool operator==(const Party&) const = default;
    };
    struct Visit {
        Party trigger;
        Party visitor;
        std::uint32_t next = kNone;  ///< the same visitor's next visit in the list
        bool isInBothSteps = false;
    };
    enum class Change { Enter, Stay, Exit };

    std::uint32_t FirstVisitOf(Collider& visitor) const;
    void MatchWithLastStep();
    static void Tell(const Party& side, const Party& other, Change change);

    std::vector<Visit> m_visits;
    std::vector<Visit> m_lastVisits;
};

}  // namespace engine
