#pragma once

#include <map>

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

class WeaponSlot;
class WeaponSlotPopup;

/// Fills the grid on its object with weapons. The premium grid holds a few of the premium weapons that are still for
/// sale, and goes with the last of them; the other holds the ordinary weapons and the premium ones that are owned.
class WeaponGridSlotProvider : public VeskLib::UIBehaviour {
public:
    void RefreshSlots();

private:
    void Start() override;
    void OnShow() override;
    void OnHiding() override;
    bool Lists(WeaponType type) const;

    engine::Ref<WeaponSlot> m_slotTemplate, m_premiumSlotTemplate;
    engine::Ref<WeaponSlotPopup> m_slotPopup;
    bool m_isPremium = false;

    std::map<WeaponType, engine::Ref<WeaponSlot>> m_weaponSlots;

    DESCRIBE(WeaponGridSlotProvider, (VeskLib::UIBehaviour), m_slotTemplate, m_premiumSlotTemplate, m_slotPopup,
             m_isPremium)
};

}  // namespace game
