/*
 * Shows a marker while the save holds a skin that is unlocked but not yet seen, asking again at
 * each visible update rather than listening for events. With no entries it stays off.
 */
#pragma once

#include <algorithm>

#include "framework/ui/views/UIBehaviour.h"
#include "game/Shortcuts.h"

namespace game {

/// The marker on the skin tab's button.
class SkinTab : public VeskLib::UIBehaviour {
public:
    static bool HasUnseenSkin() {
        return std::ranges::any_of(Shortcuts::SaveData().PlayerSkinData,
                                   [](const auto& entry) { return entry.second.Unlocked && !entry.second.Seen; });
    }

private:
    void VisibleUpdate() override { m_unseenMarker->SetActive(HasUnseenSkin()); }

    engine::Ref<engine::Object> m_unseenMarker;

    DESCRIBE(SkinTab, (UIBehaviour), m_unseenMarker)
};

}  // namespace game
