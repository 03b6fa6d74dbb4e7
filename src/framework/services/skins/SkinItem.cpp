/*
 * Equips an item on the player and chooses what represents it in a preview.
 */
#include "framework/services/skins/SkinItem.h"

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "framework/services/skins/SkinManager.h"

namespace VeskLib {

// The quantity is ignored.
bool SkinItem::Use(int) {
    PlayerSkins().EquipSkin(m_category, this);
    return true;
}

engine::Ref<engine::Tracked> SkinItem::GetPreviewObject() const {
    // A model wins over a material when both are set; with neither, the base class decides.
    if (Model) return Model;
    if (Material) return Material;
    return GItem::GetPreviewObject();
}

}  // namespace VeskLib
