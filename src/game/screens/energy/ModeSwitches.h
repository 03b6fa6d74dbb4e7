#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Pieces of a screen that depend on whether the game has interstitials, energy or lives. Each acts once, as it starts.
namespace game {

/// Shown only in the life mode, or only in the energy mode; never with `UseNoAds`.
class DisableObjectEnergyLife : public engine::Component {
public:
    bool IsLifeRelatedObject = false;
    bool UseNoAds = false;

private:
    void Start() override;

    DESCRIBE(DisableObjectEnergyLife, (), IsLifeRelatedObject, UseNoAds)
};

/// Hidden while both interstitials and pay-to-play are on.
class DisableIfNoAdsAndPayToPlay : public engine::Component {
    void Start() override;

    bool m_inverse = false;

    DESCRIBE(DisableIfNoAdsAndPayToPlay, (), m_inverse)
};

/// Shown while interstitials are on.
class DisableNoAdsObject : public engine::Component {
    void Start() override;

    bool m_inverse = false;

    DESCRIBE(DisableNoAdsObject, (), m_inverse)
};

/// Words the `TranslateText` on its object by what an offer would rid the player of.
class NoAdsEnergyLifeTextChanger : public engine::Component {
    void Start() override;
    const std::string& Key() const;

    std::string m_noAdsKey, m_noAdsAndEnergyKey, m_noAdsAndHeartKey, m_energyKey, m_heartKey;

    DESCRIBE(NoAdsEnergyLifeTextChanger, (), m_noAdsKey, m_noAdsAndEnergyKey, m_noAdsAndHeartKey, m_energyKey,
             m_heartKey)
};

}  // namespace game
