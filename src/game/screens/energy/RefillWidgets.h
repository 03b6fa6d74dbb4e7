#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/meta/energy/RefillCounter.h"

namespace engine {
class Text;
}

namespace game {

/// The lobby's counter of energy or lives, there only in its own mode. Play is unlimited in this edition, so the
/// infinity sign stands in place of its text.
class RefillWidget : public VeskLib::UIBehaviour {
protected:
    explicit RefillWidget(RefillKind kind) : m_kind(kind) {}

private:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void RebuildText();

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Object> m_infinity;
    RefillKind m_kind;
    bool m_dirty = true;

    DESCRIBE(RefillWidget, (VeskLib::UIBehaviour), m_text, m_infinity)
};

class EnergyWidget : public RefillWidget {
public:
    EnergyWidget() : RefillWidget(RefillKind::ENERGY) {}

    DESCRIBE(EnergyWidget, (RefillWidget))
};

class LifeWidget : public RefillWidget {
public:
    LifeWidget() : RefillWidget(RefillKind::LIFE) {}

    DESCRIBE(LifeWidget, (RefillWidget))
};

}  // namespace game
