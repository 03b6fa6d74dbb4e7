/*
 * Shows and hands out the premium and the pro pack. The virtual GemAmount feeds both the label in
 * OnShow and the payout in ClaimRewards, so the advertised and the paid number come from one game
 * parameter. Each screen inherits it from its shop entry, and passes its own view to GrantPack to
 * be hidden.
 */
#include "game/screens/shop/HeroPacks.h"

#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/shop/PackGrant.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void HeroPackDisplay::OnShow() {
    m_coinText->SetTextFast("ui_x_gems", GemAmount());
}

int PremiumPackShop::GemAmount() const {
    return GameParameters().PremiumPackGemAmount;
}

int ProPackShop::GemAmount() const {
    return GameParameters().ProPackGemAmount;
}

void PremiumPackScreen::ClaimRewards() {
    GrantPack({"premium_pack",
               "PremiumPack",
               WeaponType::LASERGUN,
               EPlayerSkinType::CYBORG,
               {{HardCurrency(), GemAmount(), m_gemFX}}},
              UIView());
}

void ProPackScreen::ClaimRewards() {
    GrantPack({"pro_pack",
               "ProPack",
               WeaponType::QUAD_ROCKET_LAUNCHER,
               EPlayerSkinType::RAMBO,
               {{HardCurrency(), GemAmount(), m_gemFX}}},
              UIView());
}

}  // namespace game
