#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace VeskLib {

/// One level on a level map.
class LevelMapSlot : public engine::Component {
public:
    void RefreshSlot(int levelIndex);
    bool IsCurrentLevel() const;

private:
    engine::Ref<engine::Text> m_text;
    int m_levelIndex = 0;

    DESCRIBE(LevelMapSlot, (), m_text)
};

}  // namespace VeskLib
