#pragma once

#include <vector>

#include "game/screens/multiplier/CoinMultiplierOffer.h"

namespace VeskLib {
class CurrencyFXUI;
class UIButton;
}  // namespace VeskLib

namespace game {

/// A cursor that swings over five sectors, each with its multiplier, until the player stops it to watch a video.
/// It shows itself in the lobby after a won level, and pays once a showing. It runs on game time.
class EndLevelCoinMultiplierGauge : public CoinMultiplierOffer {
public:
    /// The sector, 0 to 4, under a cursor that has come that share of its way.
    static int SectorAt(float position);

    /// The claim button's three events.
    void OnClick() { m_paused = true; }
    virtual void ClaimReward();
    void OnClaimFail() { m_paused = false; }

    virtual int GetCoinReward(float sectorMultiplier) const { return LevelBonus(sectorMultiplier); }

protected:
    void Awake() override;
    void OnShow() override;
    void VisibleUpdate() override;
    void OnHidden() override;

    engine::Ref<VeskLib::UIButton> m_rvButton;
    engine::Ref<VeskLib::CurrencyFXUI> m_currencyFXUI;

private:
    void Offer();

    std::vector<float> m_multiplier;  // by sector
    engine::Ref<engine::Object> m_cursor;
    bool m_makeDisappear = false;

    float m_cursorSpawnTime = 0;
    int m_lastSector = -1;
    bool m_paused = false;  // a claim is under way

    DESCRIBE(EndLevelCoinMultiplierGauge, (CoinMultiplierOffer), m_multiplier, m_rvButton, m_cursor, m_currencyFXUI,
             m_makeDisappear, OnClick, ClaimReward, OnClaimFail)
};

}  // namespace game
