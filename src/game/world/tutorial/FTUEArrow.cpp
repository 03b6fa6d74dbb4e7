/*
 * Keeps the arrows by id so that the tutorial can switch one on.
 */
#include "game/world/tutorial/FTUEArrow.h"

#include "engine/scene/Object.h"

namespace game {

engine::Ref<FTUEArrow> FTUEArrow::SpawnArrow(const std::string& id) {
    const auto found = FTUEArrows->find(id);
    if (found == FTUEArrows->end()) return nullptr;
    found->second->Owner().SetActive(true);
    return found->second;
}

void FTUEArrow::Awake() {
    (*FTUEArrows)[m_uniqueId] = this;
    Owner().SetActive(false);
    m_onDisable();
}

void FTUEArrow::OnDestroy() {
    // Matched by object, not id: an arrow that has since taken the same id must stay.
    std::erase_if(*FTUEArrows, [this](const auto& entry) { return entry.second.Get() == this; });
}

}  // namespace game
