/*
 * Adapts the section panel to traps: it registers under its own type, hides on entering INGAME if
 * its section is unlocked, and supplies the template for a trap type. The base Awake calls
 * Register, so the GAMEOVER listener applies here too.
 */
#include "game/screens/build/TrapSectionBuildView.h"

#include <stdexcept>

#include "game/Shortcuts.h"
#include "game/world/sections/Section.h"
#include "game/world/traps/Trap.h"

namespace game {

using VeskLib::EGameState;

void TrapSectionBuildView::Register() {
    Shortcuts::InitSingleton(this);
    Shortcuts::GameStateManager()->RegisterOnEnterState(EGameState::INGAME,
                                                        {this, [this](EGameState, EGameState) {
                                                             // The section is null until the first Open.
                                                             if (m_sectionToUnlock && m_sectionToUnlock->Unlocked())
                                                                 Hide();
                                                         }});
}

const Trap& TrapSectionBuildView::GetTrapTemplate(TrapType trapType) const {
    switch (trapType) {
        case TrapType::SPIKES: return *m_spikeTrapTemplate;
        case TrapType::FIRE: return *m_fireTrapTemplate;
    }
    throw std::out_of_range("trapType");
}

}  // namespace game
