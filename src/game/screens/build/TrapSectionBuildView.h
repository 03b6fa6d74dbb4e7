#pragma once

#include "game/screens/build/SectionBuildView.h"
#include "game/world/traps/TrapType.h"

namespace game {

class Trap;

/// The build panel of trap places, a singleton of its own. A trap that is built can't be changed during a level.
class TrapSectionBuildView : public SectionBuildView {
public:
    /// Throws std::out_of_range for a value that is no `TrapType`.
    const Trap& GetTrapTemplate(TrapType trapType) const;

private:
    void Register() override;

    engine::Ref<Trap> m_spikeTrapTemplate;
    engine::Ref<Trap> m_fireTrapTemplate;

    DESCRIBE(TrapSectionBuildView, (SectionBuildView), m_spikeTrapTemplate, m_fireTrapTemplate)
};

}  // namespace game
