#pragma once

#include <deque>
#include "engine/scene/Component.h"
#include "game/screens/chests/TreasureChestScreen.h"

namespace game {

/// Chests that the player has earned already, opened one after another; the component then removes itself. A chest
/// waits for a scripted sequence to end, since its screen pauses the game. If the game is left meanwhile, all that
/// remain are paid at once.
class ChestSequence : public engine::Component {
public:
    struct Chest {
        engine::Ref<TreasureChestScreen> screen;
        TreasureChestScreen::Contents contents;  // with both amounts given, and no extra reward but a skin
    };

    void Begin(std::deque<Chest> chests);

private:
    engine::Routine OpenAfterPause();
    void OpenNext();
    engine::Routine OpenWhenFree();
    void Settle();

    std::deque<Chest> m_waiting;
    engine::Ref<TreasureChestScreen> m_openScreen;
};

}  // namespace game
