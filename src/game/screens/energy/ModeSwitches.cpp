/*
 * Shows or hides objects and picks a text key according to the game's parameters for
 * interstitials, pay-to-play and lives. The parameters are read only in Start(), so a later change
 * to them goes unnoticed.
 */
#include "game/screens/energy/ModeSwitches.h"

#include "engine/scene/Object.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/meta/energy/RefillCounter.h"

namespace game {

using VeskLib::GameParameters;

void DisableObjectEnergyLife::Start() {
    Owner().SetActive(!UseNoAds && IsRefillModeActive(IsLifeRelatedObject ? RefillKind::LIFE : RefillKind::ENERGY));
}

void DisableIfNoAdsAndPayToPlay::Start() {
    const bool hasBoth = GameParameters().EnableInterstitial && GameParameters().EnablePayToPlay;
    // With both on, the object is hidden if m_inverse is false and shown if it is true; otherwise
    // the reverse.
    Owner().SetActive(hasBoth == m_inverse);
}

void DisableNoAdsObject::Start() {
    const bool hasAds = GameParameters().EnableInterstitial;
    Owner().SetActive(hasAds != m_inverse);
}

void NoAdsEnergyLifeTextChanger::Start() {
    Owner().GetComponent<VeskLib::TranslateText>()->SetTextFast(Key());
}

const std::string& NoAdsEnergyLifeTextChanger::Key() const {
    const bool usesLives = GameParameters().EnableLifeSystem;
    // Tested first, so with interstitials and pay-to-play both off the key is still the heart or
    // the energy one.
    if (!GameParameters().EnableInterstitial) return usesLives ? m_heartKey : m_energyKey;
    if (!GameParameters().EnablePayToPlay) return m_noAdsKey;
    return usesLives ? m_noAdsAndHeartKey : m_noAdsAndEnergyKey;
}

}  // namespace game
