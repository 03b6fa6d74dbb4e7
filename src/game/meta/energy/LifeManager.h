#pragma once

#include "framework/core/registry/Singleton.h"
#include "game/meta/energy/RefillCounter.h"

namespace game {

/// The counter while pay-to-play runs with the life system. A singleton.
class LifeManager : public RefillCounter {
public:
    LifeManager() : RefillCounter(RefillKind::LIFE) {}

    void SetLife(int amount) { Set(amount); }
    void AddLife(int amount) { Add(amount); }
    void ConsumeLife(int amount) { Consume(amount); }

private:
    void Awake() override {
        VeskLib::InitSingleton(this);
        CatchUp();
    }

    DESCRIBE(LifeManager, ())
};

}  // namespace game
