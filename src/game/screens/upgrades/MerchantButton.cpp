#include "game/screens/upgrades/MerchantButton.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr const char* kBottomControls = "LobbyBottomControls";
}

void MerchantButton::Start() {
    Inventory().RegisterOnMoneyChange(MainCurrency(), {this, [this](auto, float, float) { Refresh(); }});
    GameStateManager()->RegisterOnEnterState(EGameState::GAMEOVER,
                                             {this, [this](EGameState, EGameState) { UIView()->Hide(); }});
    Refresh();
}

void MerchantButton::OnShow() {
    Get<VeskLib::UIViewManager>()->HideView(kBottomControls);
    Refresh();
}

void MerchantButton::OnHidden() {
    // A button that is switched off hears this too, though its view stays.
    if (IsActiveAndEnabled()) Get<VeskLib::UIViewManager>()->ShowView(kBottomControls);
}

}  // namespace game
