#include "game/screens/upgrades/MerchantButton.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr const char* kBottomControls = "LobbyBottomControls";
}

void MerchantButton::Awake() {
    // Heard from the view itself: a button may switch itself off while its view is open, for want of something to
    // sell, and would then never hear the view close.
    VeskLib::UIView& view = *UIView();
    view.OnShow.Add(this, [](bool) { Get<VeskLib::UIViewManager>()->HideView(kBottomControls); });
    view.OnHidden.Add(this, [] { Get<VeskLib::UIViewManager>()->ShowView(kBottomControls); });
}

void MerchantButton::Start() {
    Inventory().RegisterOnMoneyChange(MainCurrency(), {this, [this](auto, float, float) { Refresh(); }});
    GameStateManager()->RegisterOnEnterState(EGameState::GAMEOVER,
                                             {this, [this](EGameState, EGameState) { UIView()->Hide(); }});
    Refresh();
}

void MerchantButton::OnShow() {
    Refresh();
}

}  // namespace game
