#pragma once

#include "framework/core/registry/Singleton.h"
#include "game/meta/energy/RefillCounter.h"

namespace game {

/// The counter while pay-to-play runs without the life system. A singleton.
class EnergyManager : public RefillCounter {
public:
    EnergyManager() : RefillCounter(RefillKind::ENERGY) {}

    void SetEnergy(int amount) { Set(amount); }
    void AddEnergy(int amount) { Add(amount); }
    void ConsumeEnergy(int amount) { Consume(amount); }

private:
    void Awake() override {
        VeskLib::InitSingleton(this);
        CatchUp();
    }

    DESCRIBE(EnergyManager, ())
};

}  // namespace game
