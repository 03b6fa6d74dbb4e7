#pragma once

#include "engine/base/Log.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/UnlockTooltip.h"

namespace game {

/// Says in which world a weapon is found. A singleton in the weapon tab.
class WeaponUnlockInfo : public UnlockTooltip {
public:
    void Show(engine::Vec3 slotPosition, WeaponType type) {
        const int world = VeskLib::Get<WeaponManager>()->GetWeaponTemplate(type).UnlockInWorld();
        if (world == 0) return engine::Log::Error("No world given");
        ShowAt(slotPosition, "ui_unlock_in_world", {std::to_string(world)});
    }

private:
    void Awake() override {
        UnlockTooltip::Awake();
        VeskLib::InitSingleton(this);
    }

    DESCRIBE(WeaponUnlockInfo, (UnlockTooltip))
};

}  // namespace game
