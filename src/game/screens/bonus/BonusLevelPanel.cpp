/*
 * Keeps the arena's counters on screen up to date. Start writes the opening values and subscribes
 * to the arena's events, and from then on each event replaces one text.
 */
#include "game/screens/bonus/BonusLevelPanel.h"

#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/world/arena/BonusLevelManager.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kWaveKey = "ui_wave_x";
constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void BonusLevelPanel::Start() {
    BonusLevelManager& arena = *VeskLib::Get<BonusLevelManager>();
    // The event's number becomes the whole text, so it has to be a running total, not a
    // difference. The text is captured by value, since the parameter is gone when the event fires.
    const auto follow = [this](Event<int>& changed, Ref<Text> text) {
        text->SetText("0");
        changed.Add(this, [text](int count) { text->SetText(std::to_string(count)); });
    };
    follow(arena.OnKillCountChanged, m_killCount);
    follow(arena.OnEarnedCoinsChanged, m_coinCount);
    follow(arena.OnEarnedGemsChanged, m_gemCount);
    // Waves are shown from 1, while the other counters open at 0.
    m_waveCount->SetTextFast(kWaveKey, 1);
    arena.OnWaveCountChanged.Add(this, &BonusLevelPanel::OnWaveCountChanged);
}

void BonusLevelPanel::OnWaveCountChanged(int wave) {
    Tweens::PunchScale(m_waveCount->Owner(), Vec3(kPunch), kPunchSeconds, {.vibrato = 1, .elasticity = 1});
    m_waveCount->SetTextFast(kWaveKey, wave);
}

}  // namespace game
