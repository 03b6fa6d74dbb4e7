#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

/// A part of the base that is bought with coins. Its object is active exactly when it is unlocked; author it active.
/// What has been paid into it is kept in the save under its id.
class Section : public engine::Component {
public:
    static constexpr int kExecutionOrder = -10;
    /// Those that have come alive, locked or not, by id.
    inline static engine::RunLocal<std::map<std::string, engine::Ref<Section>>> AllSections;
    /// None for an unknown id.
    static engine::Ref<Section> Find(const std::string& id);

    const std::string& UniqueId() const { return m_uniqueId; }
    /// Coins; once it is alive, with the world's multiplier.
    int Cost() const { return m_cost; }
    int CoinSpent() const { return m_coinSpent; }
    bool Unlocked() const { return m_unlocked; }
    bool Hidden() const { return m_hidden; }

    /// Credits coins that have left the wallet, and unlocks it when they reach the cost.
    void Pay(int amount);
    /// Whatever has been paid.
    void UnlockSection();
    void UpdateSaveData();
    /// A hidden section shows no build circle and takes no coins.
    void SetHidden(bool hidden);

    engine::Event<> OnGoldUpdated;
    engine::Event<> OnUnlocked;
    /// Nothing locks a section again yet, but its unlockers are ready for it.
    engine::Event<> OnLocked;
    /// Raised before `Hidden` changes.
    engine::Event<bool> OnHiddenStateChanged;

private:
    void Awake() override;
    void OnDestroy() override;
    int EffectiveCost() const;
    void Restore();

    std::string m_uniqueId;
    int m_cost = 0;
    std::vector<engine::Ref<engine::Object>> m_objectsToDisableOnUnlock;

    int m_coinSpent = 0;
    bool m_unlocked = false;
    bool m_hidden = false;

    DESCRIBE(Section, (), m_uniqueId, m_cost, m_objectsToDisableOnUnlock)
};

}  // namespace game
