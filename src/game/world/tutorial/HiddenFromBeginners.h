#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object out of a new player's sight until a level is reached or the tutorial is over.
class HiddenFromBeginners : public engine::Component {
    void Start() override;
    void Refresh();

    int m_untilLevelIndex = 4;

    DESCRIBE(HiddenFromBeginners, (), m_untilLevelIndex)
};

}  // namespace game
