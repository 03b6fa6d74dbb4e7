/*
 * Wires a canvas button to the debug overlay and hides it until the overlay is unlocked. Start
 * needs the DebugManager singleton with its tags loaded.
 */
#include "debug/overlay/DebugManagerButton.h"

#include "debug/overlay/DebugManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace debug {

using namespace engine;

void DebugManagerButton::Start() {
    DebugManager& manager = *VeskLib::Get<DebugManager>();
    Owner().GetComponent<Button>()->onClick.Add(&manager, &DebugManager::OpenDebugManager);
    SetVisible(manager.Tags().DebugManagerTag.contains(DebugManager::kUnlockedTag));
    // Covers an unlock during this run, when the tag was still absent at the check above.
    manager.OnDebugManagerInitialized.Add(this, [this] { SetVisible(true); });
}

void DebugManagerButton::SetVisible(bool visible) {
    // The child and the image are optional, but the button is required.
    if (!Owner().Children().empty()) Owner().Children().front()->SetActive(visible);
    if (const Ref<Image> image = Owner().GetComponent<Image>()) image->SetEnabled(visible);
    Owner().GetComponent<Button>()->SetEnabled(visible);
}

}  // namespace debug
