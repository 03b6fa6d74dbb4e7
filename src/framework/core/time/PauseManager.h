#pragma once

#include "framework/core/events/TokenStack.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

/// Sets the time scale to 0 while any owner holds a token, and restores it when the last lets go. A singleton.
class PauseManager : public engine::Tracked {
public:
    PauseManager();

    void AddPauseToken(const engine::Tracked* token) { m_storedTokens.AddToken(token); }
    void RemovePauseToken(const engine::Tracked* token, bool assertIfNotPresent = true);
    bool IsPaused() const { return m_storedTokens.HasToken(); }
    /// Changes the scale that the end of this pause restores.
    void SetResumeTimeScale(float scale) { m_lastTimeScaleOnPause = scale; }

    engine::Event<bool> OnPauseChanged;

private:
    void OnTokensChanged(bool paused);

    TokenStack m_storedTokens{""};
    float m_lastTimeScaleOnPause = -1;
};

}  // namespace VeskLib
