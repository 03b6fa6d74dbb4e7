/*
 * Lists the ragdolls in the order in which they were enabled, and each frame tells those ahead of
 * the newest 18 to dissolve.
 */
#include "game/combat/ragdolls/RagdollManager.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/ragdolls/Ragdoll.h"

namespace game {

void RagdollManager::Awake() {
    VeskLib::InitSingleton(this);
}

void RagdollManager::RegisterRagdoll(Ragdoll& ragdoll) {
    m_enabledRagdolls.emplace_back(&ragdoll);
}

void RagdollManager::UnregisterRagdoll(Ragdoll& ragdoll) {
    std::erase(m_enabledRagdolls, engine::Ref<Ragdoll>(&ragdoll));
}

void RagdollManager::Update() {
    // With 20 in the list, entries 0 and 1 are told. Adding on the left avoids subtracting from
    // the unsigned size, which would wrap round with fewer than 18.
    for (std::size_t i = 0; i + RAGDOLL_THRESHOLD < m_enabledRagdolls.size(); ++i) m_enabledRagdolls[i]->ForceDespawn();
}

}  // namespace game
