#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// The lobby's own behaviour, a singleton: it shows the level map to a player who is past the first levels, and once a
/// world is finished it offers the way to the next in place of the start button.
class TitleScreen : public VeskLib::UIBehaviour {
    void Awake() override;
    void Start() override;
    void OnShow() override;

    engine::Ref<engine::Object> m_levelMap;

    DESCRIBE(TitleScreen, (VeskLib::UIBehaviour), m_levelMap)
};

}  // namespace game
