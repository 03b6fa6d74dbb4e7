/*
 * Keeps one saved count and its refill timer, for lives or energy, whichever the settings have
 * active. The accessors pick the save field and parameter by kind, so the arithmetic is shared.
 * Changes pass through Set, which clamps the count and decides whether a refill runs, while Update
 * spends real time and CatchUp converts the time since the last stamp into units.
 */
#include "game/meta/energy/RefillCounter.h"

#include "engine/base/Time.h"
#include "game/Shortcuts.h"
#include "game/meta/energy/EnergyManager.h"
#include "game/meta/energy/LifeManager.h"

namespace game {

using engine::DateTime;
using namespace Shortcuts;

namespace {

constexpr int kNeverSet = -1;
constexpr float kNoRefill = -1;
constexpr float kShortestRefill = 0.001f;  // seconds; the catch-up divides by it

}  // namespace

bool IsRefillModeActive(RefillKind kind) {
    const bool usesLives = GameParameters().EnableLifeSystem;
    return GameParameters().EnablePayToPlay && usesLives == (kind == RefillKind::LIFE);
}

RefillCounter& RefillCounter::Of(RefillKind kind) {
    if (kind == RefillKind::LIFE) return *Get<LifeManager>();
    return *Get<EnergyManager>();
}

int& RefillCounter::SavedAmount() const {
    return m_kind == RefillKind::LIFE ? SaveData().AvailableLife : SaveData().AvailableEnergy;
}

float& RefillCounter::SavedCooldown() const {
    return m_kind == RefillKind::LIFE ? SaveData().LifeRefillCooldown : SaveData().EnergyRefillCooldown;
}

int RefillCounter::MaxAmount() const {
    return m_kind == RefillKind::LIFE ? GameParameters().MaxLifeAmount : GameParameters().MaxEnergyAmount;
}

float RefillCounter::RefillSeconds() const {
    const auto& parameters = GameParameters();
    const float seconds = m_kind == RefillKind::LIFE ? parameters.LifeRefillDuration : parameters.EnergyRefillDuration;
    return std::max(seconds, kShortestRefill);
}

void RefillCounter::Set(int amount) {
    if (!IsRefillModeActive(m_kind)) return;
    SavedAmount() = std::max(0, std::min(amount, MaxAmount()));
    OnAmountChanged(Amount());
    if (Amount() >= MaxAmount()) {
        SavedCooldown() = kNoRefill;
    } else if (Cooldown() <= 0) {
        // Starts a full wait only if none is running, so spending a second unit leaves the current
        // countdown alone.
        SavedCooldown() = RefillSeconds();
    }
}

void RefillCounter::CatchUp() {
    if (Amount() == kNeverSet) return Set(MaxAmount());
    const double left = Cooldown() - (DateTime::Now() - SaveData().LastRecordedTime).TotalSeconds();
    // With 30 s left, 100 s away and a 60 s refill, left is -70 and floor(-70 / 60) is -2, so 2
    // units came in and 50 s remain.
    const double refills = std::max(0.0, -std::floor(left / RefillSeconds()));
    // Saved before Add, as Set reads the cooldown to decide whether to start a new one.
    SavedCooldown() = static_cast<float>(left + refills * RefillSeconds());
    Add(static_cast<int>(std::min<double>(refills, MaxAmount())));
}

void RefillCounter::Update() {
    if (!IsRefillModeActive(m_kind)) return;
    if (Cooldown() < 0 && Amount() < MaxAmount()) {
        Add(1);
    } else {
        OnRefillTimeChanged(SavedCooldown() -= engine::Time::RealDelta());
    }
    SaveData().LastRecordedTime = DateTime::Now();
}

}  // namespace game
