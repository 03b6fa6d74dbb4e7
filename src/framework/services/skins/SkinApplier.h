/*
 * Splits showing a skin into a shared part, which subscribes and filters, and a step that each
 * subclass supplies. OnSkinUpdate therefore receives only items of the applier's own category, and
 * a reference rather than a null.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/services/skins/SkinItem.h"

namespace engine {
class Renderer;
}

namespace VeskLib {

/// Shows the skin of one category that the `SkinProvider` on its object names, and follows changes.
class SkinApplier : public engine::Component {
protected:
    virtual void OnSkinUpdate(const SkinItem& item) = 0;

private:
    void Start() override;
    void OnSkinChanged(SkinCategory category, engine::Ref<SkinItem> item);

    SkinCategory m_skinCategory = SkinCategory::BODY_COLOR;

    DESCRIBE(SkinApplier, (), m_skinCategory)
};

class SkinMaterialApplier : public SkinApplier {
    void OnSkinUpdate(const SkinItem& item) override;

    engine::Ref<engine::Renderer> m_renderer;

    DESCRIBE(SkinMaterialApplier, (SkinApplier), m_renderer)
};

class SkinObjectApplier : public SkinApplier {
    void OnSkinUpdate(const SkinItem& item) override;

    engine::Ref<engine::Object> m_modelSpawnParent;
    // The instance spawned for the last item, kept so that the next update can destroy it; null if
    // that item had no model.
    engine::Ref<engine::Object> m_lastHat;

    DESCRIBE(SkinObjectApplier, (SkinApplier), m_modelSpawnParent)
};

}  // namespace VeskLib
