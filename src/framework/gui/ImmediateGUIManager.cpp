/*
 * Draws the registered overlays in a GUI pass that runs only while at least one wants to show. The
 * manager's Update adds or destroys the caller component; the caller's LateUpdate opens the pass,
 * which comes back to DrawFromCaller.
 */
#include "framework/gui/ImmediateGUIManager.h"

#include "engine/gui/Gui.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {
namespace {

bool WantsToDraw(IImmediateGUIHandler* handler) {
    return handler && handler->ShouldShow();
}

}  // namespace

void ImmediateGUICaller::LateUpdate() {
    engine::gui::RunPass([] { Get<ImmediateGUIManager>()->DrawFromCaller(); });
}

void ImmediateGUICaller::OnDisable() {
    engine::gui::Hide();
}

void ImmediateGUIManager::RegisterHandler(IImmediateGUIHandler* handler) {
    m_registeredHandlers.emplace_back(handler);
}

void ImmediateGUIManager::UnregisterHandler(IImmediateGUIHandler* handler) {
    // Only emptied here, because an overlay may unregister while the list is being drawn.
    const auto found = std::ranges::find(m_registeredHandlers, handler, &engine::Ref<IImmediateGUIHandler>::Get);
    // One call empties one entry, the first, so an overlay registered twice must unregister twice.
    // An unknown handler is ignored.
    if (found != m_registeredHandlers.end()) *found = nullptr;
}

bool ImmediateGUIManager::ShouldShowAGUI() const {
    return std::ranges::any_of(m_registeredHandlers, WantsToDraw);
}

void ImmediateGUIManager::DrawFromCaller() {
    for (std::size_t i = 0; i < m_registeredHandlers.size(); ++i) {  // an overlay may register another
        // Indexed afresh each time, since registering may move the vector's storage. An overlay
        // added during the pass is still reached in it.
        if (WantsToDraw(m_registeredHandlers[i])) m_registeredHandlers[i]->DrawGUINoAlloc();
    }
}

void ImmediateGUIManager::Awake() {
    InitSingleton(this);
}

void ImmediateGUIManager::Update() {
    // Emptied entries are dropped here, outside the drawing loop, where shifting the rest can't
    // make it skip one.
    std::erase_if(m_registeredHandlers, [](IImmediateGUIHandler* handler) { return !handler; });
    if (!ShouldShowAGUI()) {
        engine::Destroy(m_spawnedImmediateGUICaller);
    } else if (!m_spawnedImmediateGUICaller) {
        m_spawnedImmediateGUICaller = &Owner().AddComponent<ImmediateGUICaller>();
    }
}

}  // namespace VeskLib
