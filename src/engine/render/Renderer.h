#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that draws with materials while it is enabled. A subclass that overrides `OnEnable` or `OnDisable`
/// calls these too.
class Renderer : public Component, public Drawable {
public:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

    virtual int MaterialCount() const { return 1; }
    /// The material in use, which others may use too. An index out of range throws.
    Material& SharedMaterial(int index = 0) const;
    /// The same, but first replaced by a copy of this renderer's own. The copy ends with the next `SetMaterial`.
    Material& OwnMaterial(int index = 0);
    /// None goes back to the default.
    void SetMaterial(Ref<Material> replacement, int index = 0);
    /// Values that this renderer alone lays over all its materials.
    PropertyBlock& Properties() { return m_properties; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

protected:
    /// Called for the passes that see the object's layer and the sorting layer.
    virtual void Submit(RenderPass& pass) = 0;
    virtual Material& DefaultMaterial(int index) const = 0;
    SortKey KeyAt(const RenderPass& pass, Vec3 position) const;

private:
    void Collect(RenderPass& pass) final;
    void CheckIndex(int index) const;

    Ref<Material> material;                // the first
    std::vector<Ref<Material>> materials;  // by index
    std::vector<std::unique_ptr<Material>> m_ownMaterials;
    PropertyBlock m_properties;

    DESCRIBE(Renderer, (), material, materials, sortingLayer, sortingOrder)
};

}  // namespace engine
