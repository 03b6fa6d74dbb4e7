#pragma once

#include "engine/scene/Object.h"

// Components that arrange the native ads for as long as their panel is open.
namespace Relay {

/// Closes the cross-promotion ad and, if the panel has a place for it, moves the loading-message ad there.
/// Closing the panel undoes exactly what opening it did.
class MyPanelSetAdsStatus : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;

    bool showLoadMsg = false;
    bool showLoadMsgLow = false;

    bool m_hutuiWasOpen = false;
    bool m_loadMsgWasOpen = false;
    bool m_movedLoadMsg = false;

    DESCRIBE(MyPanelSetAdsStatus, (), showLoadMsg, showLoadMsgLow)
};

/// Closes the loading-message ad, and brings it back in the high place.
class MyPanelSetLoadMsg : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;

    bool m_loadMsgWasOpen = false;
};

/// Shows the cross-promotion ad.
class MyActive : public engine::Component {
    void OnEnable() override { m_showing = Run(ShowOnceLaidOut()); }
    void OnDisable() override;
    static engine::Routine ShowOnceLaidOut();

    engine::RoutineHandle m_showing;
};

}  // namespace Relay
