/*
 * A panel that is driven by the arena's events alone and has no update of its own.
 */
#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

/// The running arena's wave, kills and takings.
class BonusLevelPanel : public VeskLib::UIBehaviour {
    void Start() override;
    void OnWaveCountChanged(int wave);

    engine::Ref<engine::Text> m_killCount, m_coinCount, m_gemCount;
    // Translated, because the number stands inside a phrase.
    engine::Ref<VeskLib::TranslateText> m_waveCount;

    DESCRIBE(BonusLevelPanel, (), m_killCount, m_coinCount, m_gemCount, m_waveCount)
};

}  // namespace game
