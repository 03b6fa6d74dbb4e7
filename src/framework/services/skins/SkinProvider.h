#pragma once

#include "engine/scene/Component.h"
#include "framework/services/skins/SkinManager.h"

namespace VeskLib {

/// Tells the appliers on its object whose skins to show.
class SkinProvider : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1;

    engine::Ref<SkinItem> GetCurrentSkin(SkinCategory category) const {
        return EquippedSkin ? EquippedSkin->GetCurrentSkin(category) : nullptr;
    }

    std::shared_ptr<SkinInventory> EquippedSkin;

private:
    void Awake() override;

    bool m_isPlayerSkin = false;

    DESCRIBE(SkinProvider, (), m_isPlayerSkin)
};

/// Dresses the character on its object at random.
class BotRandomSkin : public engine::Component {
public:
    struct SkinList {
        std::vector<engine::Ref<SkinItem>> Skins;

        DESCRIBE(SkinList, (), Skins)
    };

private:
    void Awake() override;

    std::vector<SkinList> m_skinToUnlock;  // by category

    DESCRIBE(BotRandomSkin, (), m_skinToUnlock)
};

}  // namespace VeskLib
