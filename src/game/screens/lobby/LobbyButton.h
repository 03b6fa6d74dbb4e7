#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/Shortcuts.h"

namespace game {

/// A button that has a view of its own in the lobby. The view is away while a level is lost, and comes back after it
/// only if the player has come far enough for the button.
class LobbyButton : public VeskLib::UIBehaviour {
protected:
    virtual bool IsOffered() const { return true; }

    void Awake() override {
        using VeskLib::EGameState;
        const auto states = Shortcuts::GameStateManager();
        states->RegisterOnEnterState(EGameState::GAMEOVER, {this, [this](auto, auto) { UIView()->Hide(true); }});
        states->RegisterOnExitState(EGameState::GAMEOVER, {this, [this](auto, auto) {
                                                               if (IsOffered()) UIView()->Show();
                                                           }});
    }
};

}  // namespace game
