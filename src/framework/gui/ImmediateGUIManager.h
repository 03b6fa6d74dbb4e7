#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/gui/IImmediateGUIHandler.h"

namespace VeskLib {

/// Runs the GUI pass for as long as it exists.
class ImmediateGUICaller : public engine::Component {
    void LateUpdate() override;
    void OnDisable() override;

    DESCRIBE(ImmediateGUICaller, ())
};

/// The registry of overlays. It keeps a caller only while one of them wants to draw, so that the GUI costs nothing
/// in an ordinary game.
class ImmediateGUIManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -9990;

    /// Overlays draw in this order, and one registered twice draws twice. A destroyed one is forgotten.
    void RegisterHandler(IImmediateGUIHandler* handler);
    void UnregisterHandler(IImmediateGUIHandler* handler);

    bool ShouldShowAGUI() const;
    /// An overlay that throws ends the pass for those behind it.
    void DrawFromCaller();

private:
    void Awake() override;
    void Update() override;

    std::vector<engine::Ref<IImmediateGUIHandler>> m_registeredHandlers;
    engine::Ref<ImmediateGUICaller> m_spawnedImmediateGUICaller;

    DESCRIBE(ImmediateGUIManager, ())
};

}  // namespace VeskLib
