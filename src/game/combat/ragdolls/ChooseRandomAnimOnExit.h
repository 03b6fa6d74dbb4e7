#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"

namespace game {

/// When its state has played to its end, plays one of the named states at random.
class ChooseRandomAnimOnExit : public engine::StateBehaviour {
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

    std::vector<std::string> m_idleNames;

    DESCRIBE(ChooseRandomAnimOnExit, (), m_idleNames)
};

}  // namespace game
