#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {
class UIView;
}

namespace game {

/// Shows the title while the next scene of the program's list loads, hands over to it, and unloads its own scene.
class LoadingScreen : public engine::Component {
    void Start() override { Run(LoadGameScene()); }
    engine::Routine LoadGameScene();

    engine::Ref<VeskLib::UIView> m_uiView;
    engine::Ref<engine::Component> m_rehearsal;  // enabled for the wait alone, or it would make the fades stutter

    DESCRIBE(LoadingScreen, (), m_uiView, m_rehearsal)
};

}  // namespace game
