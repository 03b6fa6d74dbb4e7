#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/DateTime.h"
#include "publishing/bridge/IShopSectionOpener.h"
#include "publishing/core/Callback.h"
#include "publishing/core/PersistentSingleton.h"
#include "publishing/edition/GameConfigs.h"

namespace Relay {

class MyGameTips;

/// The edition's controller. It starts the edition, watches the back key and shows toasts.
class GameCtrl : public PersistentSingleton<GameCtrl> {
public:
    /// Before the debug overlay, whose text field lets go of the keyboard at the very key that is watched here.
    static constexpr int kExecutionOrder = -9995;
    static constexpr const char* kGameConfigPath = "mygameconfig.json";
    static constexpr int kDiamondSlots = 67;

    /// What the screens share.
    struct SharedFlags {
        bool tyr_wepon = false;  ///< A trial weapon was taken in this level.
        bool revice = false;     ///< The player revived in this level.
        bool showExit = false;   ///< The exit view is open and not yet answered.
        /// The gem counter opens the shop only while all of these are true.
        std::vector<bool> CanClickTopDiamond = std::vector<bool>(kDiamondSlots, true);
    };
    static SharedFlags& Flags();

    /// A notice for two seconds. A text that is a key of the translation table is shown in the player's language.
    static void ShowTip(const std::string& text);
    /// The network's time once a web reply has told it, else the device's.
    static engine::DateTime GetTimeNow();
    static engine::DateTime GetTimeToday() { return GetTimeNow().Date(); }
    /// Opens the shop a moment from now.
    static void RVOpenShop(engine::Ref<IShopSectionOpener> section);
    static bool IsTallScreen();

    /// Sets the channel flags, applies the channel's configuration once a run, and then calls `onLoaded`.
    void LoadGame(Action onLoaded);

    void SetRetryPart(int part);
    int GetRetryPart() const { return m_part; }

    /// None until the file has been read.
    std::optional<GameConfigs> gameConfig;
    /// For a platform to raise; the local one doesn't.
    engine::Event<> OnOpenExitGame, OnEscapeKey;

private:
    void Update() override;
    void OnBackKey();
    void OnConfigText(const std::string& text);
    void OnGameConfigLoaded();

    bool m_isFirstLoaded = false;
    Action m_onFirstLoaded;
    int m_part = 0;
    engine::Ref<MyGameTips> m_myTip;
};

}  // namespace Relay
