/*
 * Keeps the worn skin of each category, announces changes, and hands out the defaults at start-up.
 */
#include "framework/services/skins/SkinManager.h"

#include "framework/services/items/ItemSystem.h"

namespace VeskLib {

using engine::Ref;

void SkinInventory::EquipSkin(SkinCategory category, Ref<SkinItem> item) {
    // Stored before the event, so a listener that asks for the current skin gets the new one.
    m_equippedSkins[category] = item;
    OnSkinChanged(category, item);
}

Ref<SkinItem> SkinInventory::GetCurrentSkin(SkinCategory category) const {
    const Ref<SkinItem>* skin = m_equippedSkins.Find(category);
    return skin ? *skin : nullptr;
}

bool SkinInventory::HasSkinEquipped(Ref<SkinItem> item) const {
    return std::ranges::any_of(m_equippedSkins, [&](const auto& worn) { return worn.second == item; });
}

void SkinManager::Create() {
    Singleton<SkinManager>::Create();
    for (const Ref<SkinItem>& skin : Get<SkinSettings>()->DefaultSkins) {
        if (!skin) continue;
        Inventory().AddItem(skin);
        // Keeps a choice from the save; of two defaults in one category, the first is worn.
        if (!PlayerSkins().GetCurrentSkin(skin->Category())) skin->Use(1);
    }
}

}  // namespace VeskLib
