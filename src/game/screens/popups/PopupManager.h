#pragma once

#include <string>
#include <vector>
#include "engine/assets/EventList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/parameters/GameParameterReference.h"
#include "framework/ui/views/UIViewName.h"

namespace game {

/// Shows at most one popup on the way back to the lobby from a victory: the most urgent of those that are due.
/// A singleton of the game scene.
class PopupManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1000;

    /// The first four places of the settings list, each with its own rule. A later place is always valid.
    enum class PopupType { RATE_GAME, VIP_POPUP, STARTER_PACK, NETWORK_REMINDER };

    /// A parameter that is left unnamed holds nothing back.
    struct PopupSettings {
        std::string UniqueId;          // names its record in the save
        VeskLib::UIViewName ViewName;  // optional
        engine::EventList OnCall;
        VeskLib::GameParameterReference<bool> Enabled;
        VeskLib::GameParameterReference<int> Cooldown;       // minutes since it last appeared
        VeskLib::GameParameterReference<int> FirstCooldown;  // minutes since the run began
        VeskLib::GameParameterReference<int> LevelRequired;
        VeskLib::GameParameterReference<int> Priority;

        DESCRIBE(PopupSettings, (), UniqueId, ViewName, OnCall, Enabled, Cooldown, FirstCooldown, LevelRequired,
                 Priority)
    };

    /// Null when none is due.
    static const PopupSettings* GetBestSuitedPopup(const std::vector<PopupSettings>& popupSettings);
    static bool IsPopupValid(PopupType type);

    /// Shows the view once the lobby has settled, unless the player has left it by then.
    void ShowShortly(const std::string& viewName) { Run(ShowAfterPause(viewName)); }

private:
    void Awake() override;
    void OfferPopup();
    static engine::Routine ShowAfterPause(std::string viewName);

    std::vector<PopupSettings> m_popupSettings;

    DESCRIBE(PopupManager, (), m_popupSettings)
};

}  // namespace game
