#pragma once

#include <map>

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace game {

class PlayerSkinSlot;

/// Fills the grid on its object with a slot for every skin.
class PlayerSkinGridSlotProvider : public VeskLib::UIBehaviour {
public:
    void Refresh();

private:
    void OnShow() override { Refresh(); }

    engine::Ref<PlayerSkinSlot> m_slotTemplate;

    std::map<EPlayerSkinType, engine::Ref<PlayerSkinSlot>> m_playerSkinSlots;

    DESCRIBE(PlayerSkinGridSlotProvider, (UIBehaviour), m_slotTemplate)
};

}  // namespace game
