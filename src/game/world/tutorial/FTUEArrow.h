#pragma once

#include <unordered_map>

#include "engine/assets/EventList.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

/// A pointer that the tutorial shows by its id. It hides its object as soon as it comes alive.
class FTUEArrow : public engine::Component {
public:
    inline static engine::RunLocal<std::unordered_map<std::string, engine::Ref<FTUEArrow>>> FTUEArrows;

    /// Shows that arrow; none for an unknown id.
    static engine::Ref<FTUEArrow> SpawnArrow(const std::string& id);

private:
    void Awake() override;
    void OnEnable() override { m_onEnabled(); }
    void OnDisable() override { m_onDisable(); }
    void OnDestroy() override;

    std::string m_uniqueId;
    engine::EventList m_onEnabled;
    engine::EventList m_onDisable;

    DESCRIBE(FTUEArrow, (), m_uniqueId, m_onEnabled, m_onDisable)
};

}  // namespace game
