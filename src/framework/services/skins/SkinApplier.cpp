/*
 * Ties an object's look to an inventory of equipped skins. Start subscribes and then sends the
 * current skin through the same handler that later changes take, so both meet one filter.
 */
#include "framework/services/skins/SkinApplier.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "framework/services/skins/SkinProvider.h"

namespace VeskLib {

using namespace engine;

void SkinApplier::Start() {
    const Ref<SkinProvider> provider = Owner().GetComponent<SkinProvider>();
    // There is no later attempt to subscribe, so the inventory has to be set before Start.
    if (!provider->EquippedSkin) return;
    provider->EquippedSkin->OnSkinChanged.Add(this, &SkinApplier::OnSkinChanged);
    OnSkinChanged(m_skinCategory, provider->GetCurrentSkin(m_skinCategory));
}

void SkinApplier::OnSkinChanged(SkinCategory category, Ref<SkinItem> item) {
    // A null item leaves the last look in place.
    if (category == m_skinCategory && item) OnSkinUpdate(*item);
}

void SkinMaterialApplier::OnSkinUpdate(const SkinItem& item) {
    m_renderer->SetMaterial(item.Material);
}

void SkinObjectApplier::OnSkinUpdate(const SkinItem& item) {
    Destroy(m_lastHat);
    // An item without a model leaves the spot empty.
    m_lastHat = item.Model ? &Instantiate(*item.Model, m_modelSpawnParent) : nullptr;
}

}  // namespace VeskLib
