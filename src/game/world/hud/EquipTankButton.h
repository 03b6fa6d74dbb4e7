#pragma once

#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
}

namespace game {

/// Puts the player into the tank once its cooldown is over. It shows its own view whenever play begins and whenever the
/// tank is left.
class EquipTankButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void EquipTank();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Image> m_fillMask;

    DESCRIBE(EquipTankButton, (VeskLib::UIBehaviour), m_fillMask, EquipTank)
};

}  // namespace game
