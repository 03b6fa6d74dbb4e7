#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// What playing is counted in.
BOOST_DEFINE_ENUM_CLASS(RefillKind, ENERGY, LIFE)

/// Whether pay-to-play is on, and counts in that kind.
bool IsRefillModeActive(RefillKind kind);

/// A saved count with a cap, which regains one unit at a time on the real clock, also while the game is closed.
/// Nothing changes it unless its mode is active.
class RefillCounter : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;  // caught up before any widget reads it

    /// The singleton of that kind.
    static RefillCounter& Of(RefillKind kind);

    int Amount() const { return SavedAmount(); }
    int MaxAmount() const;
    /// Seconds until the next unit; negative while no refill runs.
    float Cooldown() const { return SavedCooldown(); }

    /// Kept from 0 to the cap.
    void Set(int amount);
    void Add(int amount) { Set(Amount() + amount); }
    void Consume(int amount) { Set(Amount() - amount); }

    engine::Event<int> OnAmountChanged;
    engine::Event<float> OnRefillTimeChanged;

protected:
    explicit RefillCounter(RefillKind kind) : m_kind(kind) {}
    /// Starts a fresh record full, and otherwise adds what came in while the game was closed.
    void CatchUp();

private:
    void Update() override;
    int& SavedAmount() const;
    float& SavedCooldown() const;
    float RefillSeconds() const;

    RefillKind m_kind;
};

}  // namespace game
