#pragma once

#include <optional>
#include <string>

#include "framework/core/states/GameState.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace game {

/// The timed offer at the start of a level: try a locked premium weapon for a video, or keep the one being tried a
/// while longer. A trial never unlocks the weapon. A singleton, on a view of its own.
class TryGunPopupButton : public VeskLib::UIBehaviour {
public:
    /// Whether the equipped weapon is locked.
    static bool IsTryingWeapon();
    /// The next of the listed trials, or else one by chance; none when every premium weapon is unlocked.
    static std::optional<WeaponType> GetNonUnlockedPremiumWeapon();
    /// The video has been watched.
    void ClaimReward();

    /// Level starts left in the running trial.
    int RemainingGames = 0;

private:
    void Awake() override;
    void OnShow() override;
    void VisibleUpdate() override;
    void OnLevelStart(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void PlaceButton();

    engine::Ref<engine::RectTransform> m_buttonTransform, m_anchorTop, m_anchorBottom;
    engine::Ref<engine::RawImage> m_weaponPortrait;
    std::string m_portraitsFile;  // has a texture under the name of each weapon type
    engine::Ref<engine::Image> m_timerImage;
    engine::Ref<engine::Object> m_tryText, m_keepText;

    float m_timerEndTime = 0;  // game time
    WeaponType m_weaponType = WeaponType::RIFLE;
    int m_gameUntilAsk = 0;  // level starts before the next offer of a trial

    DESCRIBE(TryGunPopupButton, (UIBehaviour), m_buttonTransform, m_anchorTop, m_anchorBottom, m_weaponPortrait,
             m_portraitsFile, m_timerImage, m_tryText, m_keepText, ClaimReward)
};

}  // namespace game
