/*
 * Runs as one routine from start to unload. It shows the title, loads the scene with the next
 * build index beside its own, and holds back activation until the load is ready and the minimum
 * time has passed. Then it hides the title and removes its own scene.
 */
#include "game/world/hub/LoadingScreen.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/parameters/GameParameterABApplier.h"
#include "framework/ui/views/UIView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSettlingFrames = 4;    // keep the long frames round a load out of the fades
constexpr float kMinimumSeconds = 2;  // for remote values to arrive
constexpr float kFadeInSeconds = 0.3f;

}  // namespace

Routine LoadingScreen::LoadGameScene() {
    for (int i = 0; i < kSettlingFrames; ++i) co_yield NextFrame();
    m_uiView->Show();

    // Additive mode keeps this scene, and with it this routine, alive during the load. From build
    // index 0 it loads index 1.
    const std::shared_ptr<SceneLoad> load = Scenes::Load(Scenes::Active().BuildIndex() + 1, Scenes::Mode::Additive);
    load->allowActivation = false;
    load->onCompleted.Add(&Scenes::SetActive);
    for (float waited = 0; !load->isDone; waited += Time::Delta()) {
        // The last test lets this branch run once. A load that is ready after 0.5 seconds still
        // waits until more than 2 have passed.
        if (load->progress >= SceneLoad::kReadyProgress && waited > kMinimumSeconds && !load->allowActivation) {
            Owner().GetComponent<VeskLib::GameParameterABApplier>()->SetEnabled(false);
            load->allowActivation = true;
        }
        // On from 0.3 seconds until activation is allowed, which leaves both fades free of it.
        m_rehearsal->SetEnabled(waited > kFadeInSeconds && !load->allowActivation);
        co_yield NextFrame();
    }

    for (int i = 0; i < kSettlingFrames; ++i) co_yield NextFrame();
    m_uiView->Hide();
    while (m_uiView->IsVisible()) co_yield NextFrame();
    // Must stay the last step, since it takes away the scene this component lives in.
    Scenes::Unload(*Owner().GetScene());
}

}  // namespace game
