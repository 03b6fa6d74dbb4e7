/*
 * Stops the game's time when the first token arrives and restarts it when the last one goes.
 */
#include "framework/core/time/PauseManager.h"

#include "engine/base/Time.h"

namespace VeskLib {

PauseManager::PauseManager() {
    m_storedTokens.OnChanged.Add(this, &PauseManager::OnTokensChanged);
}

void PauseManager::RemovePauseToken(const engine::Tracked* token, bool assertIfNotPresent) {
    if (assertIfNotPresent || m_storedTokens.Holds(token)) m_storedTokens.RemoveToken(token);
}

void PauseManager::OnTokensChanged(bool paused) {
    // Must be read before the scale is set to 0, or the end of the pause would restore 0.
    if (paused) m_lastTimeScaleOnPause = engine::Time::Scale();
    engine::Time::SetScale(paused ? 0 : m_lastTimeScaleOnPause);
    OnPauseChanged(paused);
}

}  // namespace VeskLib
