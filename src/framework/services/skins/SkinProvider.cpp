/*
 * Chooses the inventory that a character's appliers read: the player's saved one, or a random one
 * made for a bot. Both are set in Awake, before the appliers look for them in Start.
 */
#include "framework/services/skins/SkinProvider.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace VeskLib {

void SkinProvider::Awake() {
    // Points to the inventory but shares ownership of the whole record that contains it.
    if (m_isPlayerSkin) EquippedSkin = {Get<SkinManager>()->SkinSystemSaveData, &PlayerSkins()};
}

void BotRandomSkin::Awake() {
    const auto inventory = std::make_shared<SkinInventory>();
    // The index is the category, so the lists must follow the order of SkinCategory: 0 is
    // BODY_COLOR, 1 is HAT.
    for (std::size_t category = 0; category < m_skinToUnlock.size(); ++category) {
        const auto& skins = m_skinToUnlock[category].Skins;
        if (skins.empty()) continue;
        const int pick = engine::Random().Range(0, static_cast<int>(skins.size()));
        inventory->EquipSkin(static_cast<SkinCategory>(category), skins[pick]);
    }
    Owner().GetComponent<SkinProvider>()->EquippedSkin = inventory;
}

}  // namespace VeskLib
