/*
 * Chooses which material a renderer draws with and submits it to the passes that see it. For each
 * index, its own copy comes first, then the list entry, then the single `material` for index 0,
 * then the subclass's default.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Object.h"

#include <stdexcept>

namespace engine {

void Renderer::CheckIndex(int index) const {
    // Index 0 passes even when the count is 0.
    if (index < 0 || (index > 0 && index >= MaterialCount()))
        throw std::out_of_range(Owner().Path() + " has no material " + std::to_string(index));
}

Material& Renderer::SharedMaterial(int index) const {
    CheckIndex(index);
    const auto slot = std::size_t(index);
    if (slot < m_ownMaterials.size() && m_ownMaterials[slot]) return *m_ownMaterials[slot];
    if (slot < materials.size() && materials[slot]) return *materials[slot];
    return index == 0 && material ? *material : DefaultMaterial(index);
}

Material& Renderer::OwnMaterial(int index) {
    const Material& inUse = SharedMaterial(index);
    const auto slot = std::size_t(index);
    m_ownMaterials.resize(std::max(m_ownMaterials.size(), slot + 1));
    // Cloned once; later calls return the same copy, so changes to it add up.
    if (!m_ownMaterials[slot]) m_ownMaterials[slot] = inUse.Clone();
    return *m_ownMaterials[slot];
}

void Renderer::SetMaterial(Ref<Material> replacement, int index) {
    CheckIndex(index);
    const auto slot = std::size_t(index);
    if (slot < m_ownMaterials.size()) {
        // Resetting the slot would destroy the very material being set.
        if (replacement && replacement.Get() == m_ownMaterials[slot].get()) return;
        m_ownMaterials[slot].reset();
    }
    // Otherwise setting none at index 0 would fall back to the old `material` instead of the
    // default.
    if (index == 0) material = nullptr;
    materials.resize(std::max(materials.size(), slot + 1));
    materials[slot] = replacement;
}

SortKey Renderer::KeyAt(const RenderPass& pass, Vec3 position) const {
    return {SharedMaterial().queue, sortingLayer, sortingOrder, pass.DepthOf(position)};
}

void Renderer::Collect(RenderPass& pass) {
    if (pass.Sees(Owner().Layer(), sortingLayer)) Submit(pass);
}

}  // namespace engine
