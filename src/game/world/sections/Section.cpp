/*
 * Keeps the price, payments and unlocked state of a section, and a shared map that finds sections
 * by id. Awake works out the cost, restores the saved state and then registers; Pay collects coins
 * until the cost is met and unlocks. Payments and unlocking are written to the save data.
 */
#include "game/world/sections/Section.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

namespace {
constexpr float kScaleSeconds = 0.3f;
}

Ref<Section> Section::Find(const std::string& id) {
    const auto entry = AllSections->find(id);
    return entry == AllSections->end() ? nullptr : entry->second;
}

void Section::Awake() {
    // Must precede Restore, which compares the coins spent with the final cost.
    m_cost = EffectiveCost();
    Restore();
    if (Find(m_uniqueId)) return Log::Error("Multiple sections with the same name {}", m_uniqueId);
    (*AllSections)[m_uniqueId] = this;
}

void Section::OnDestroy() {
    // A duplicate was never registered and must not remove the entry of the first.
    if (Find(m_uniqueId).Get() == this) AllSections->erase(m_uniqueId);
}

int Section::EffectiveCost() const {
    // Rounded at each step: 100 with a multiplier of 1.5 gives 150, and a factor of 1.2 then makes
    // it 180.
    const int cost = RoundToInt(static_cast<float>(m_cost) * Get<WorldManager>()->GetCoinMultiplier());
    const auto owned = static_cast<float>(Get<GameLogic>()->SectionUnlocked);
    if (owned < GameParameters().SectionCostFactorMinSectionUnlocked) return cost;
    return RoundToInt(static_cast<float>(cost) * GameParameters().SectionCostFactor);
}

void Section::Restore() {
    auto& records = SaveData().SectionData;
    if (const auto saved = records.find(m_uniqueId); saved != records.end()) {
        SectionData& record = saved->second;
        // Covers a cost that has since fallen to what was already paid.
        if (record.CoinSpent >= m_cost) record.Unlocked = true;
        m_coinSpent = record.CoinSpent;
        m_unlocked = record.Unlocked;
    }
    Owner().SetActive(m_unlocked);
    if (!m_unlocked) return;
    for (const Ref<Object>& object : m_objectsToDisableOnUnlock) object->SetActive(false);
}

void Section::Pay(int amount) {
    if (amount == 0) return;
    m_coinSpent += amount;
    OnGoldUpdated();
    if (m_coinSpent < m_cost) return UpdateSaveData();
    // Drops any excess: 90 spent plus 20 towards a cost of 100 ends at 100, and listeners are told
    // again.
    m_coinSpent = m_cost;
    OnGoldUpdated();
    UnlockSection();
}

void Section::UnlockSection() {
    if (m_unlocked) return;
    m_unlocked = true;
    Owner().SetActive(true);
    Get<PlayerController>()->OnUnlockSection(*this);
    Audio::Play("Unlock_Section");
    Haptics::Play(HapticKind::Selection);

    Tweens::Scale(Owner(), 1, kScaleSeconds).From(kZero).Ease(EasingType::BACK_OUT);
    for (const Ref<Object>& object : m_objectsToDisableOnUnlock) {
        Tweens::Scale(*object, 0, kScaleSeconds).OnComplete([object] { object->SetActive(false); });
    }
    OnUnlocked();
    UpdateSaveData();
}

void Section::UpdateSaveData() {
    SaveData().SectionData[m_uniqueId] = {m_unlocked, m_coinSpent};
}

void Section::SetHidden(bool hidden) {
    if (hidden == m_hidden) return;
    // Listeners are called before the field changes.
    OnHiddenStateChanged(hidden);
    m_hidden = hidden;
}

}  // namespace game
