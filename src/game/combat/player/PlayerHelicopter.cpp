/*
 * Takes the player from a finished world to the next by helicopter, as a chain of steps.
 * StartExitWorldAnimation and BoardHelicopter bring the helicopter in; the attach and depart
 * callbacks lead to the recap; its way out swaps worlds behind a transition and flies the player
 * in, until OnHelicopterDetached hands the game back. Only the character's visual rides along,
 * while its owner stays with the player's logic. Input is blocked from the start, freed for the
 * recap, then blocked again until shortly after landing.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/screens/results/WorldRecap.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/hud/InputBlocker.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::ScreenTransitionDefinition;
using VeskLib::ScreenTransitionHandler;
using VeskLib::UIViewManager;

namespace {

constexpr float kStepBack = 2.5f;  // metres towards the camera
constexpr float kStepBackSeconds = 0.8f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kLandedSeconds = 1;  // until the player has the controls again
constexpr float kFlyOffSeconds = 2.5f;
constexpr const char* kRecapView = "WorldRecap";
constexpr const char* kLobbyViews[] = {"HomeScreen", "OpenInventoryButton", "OpenShopButtonIAP"};

}  // namespace

void PlayerController::StartExitWorldAnimation() {
    m_isLeavingWorld = true;
    DisableTank();
    DestroyShield();
    ReturnHealthBar();
    Get<InputBlocker>()->SetInputBlocked(true);
    // Passes no arrival callback: BoardHelicopter waits a fixed time instead, so boarding doesn't
    // depend on the walk getting there.
    MoveTo(Position() - kForward * kStepBack);
    for (const char* view : kLobbyViews) Get<UIViewManager>()->HideView(view);
    Get<DroneManager>()->UnspawnDrone();
    Run(BoardHelicopter());
}

Routine PlayerController::BoardHelicopter() {
    co_yield Seconds(kStepBackSeconds);
    m_playerMovement->CancelMoveTo();
    // PlayerMovement keeps the last direction while its speed runs down. At a speed of 6 this one
    // gives a drift of just 0.06 metres a second.
    m_playerMovement->Move(0, 0.01f);  // replaces the stick's last push, which the player would coast along
    // The same heading as the tween below, so the stored target doesn't disagree with it.
    m_targetRot = kNoRotation;
    SpawnHelicopter();
    Tweens::Rotate(*m_characterVisual, kNoRotation, kTurnSeconds);
    m_animator->Play("HelicoJump");
}

void PlayerController::SpawnHelicopter() {
    m_endWorldHelicopter = &Instantiate(*Get<MasterPoolReference>()->HelicopterReference, Position(), kNoRotation);
}

void PlayerController::OnHelicopterAttached() {
    // The helicopter's first child has to be the part that carries the player.
    m_characterVisual->SetParent(m_endWorldHelicopter->Children().at(0));
}

void PlayerController::OnHelicopterDeparted() {
    // Works on a copy, so the stored definition keeps its own actions.
    ScreenTransitionDefinition transition = m_enterHelicoWorldTransition;
    transition.OnFullyAppearedAction = [self = Ref(this)] { self->ShowWorldRecap(); };
    Get<ScreenTransitionHandler>()->ShowOrSkip(transition);
}

void PlayerController::ShowWorldRecap() {
    // Has to happen before the recap is given the helicopter, or the visual would go along as its
    // child.
    TakeVisualBack();
    RebindAnimator();
    const auto view = Get<UIViewManager>()->ShowView(kRecapView);
    view->Owner().GetComponent<WorldRecap>()->Setup(*m_endWorldHelicopter);
    Run(UnblockAfterTransition());
}

/// The recap's button starts a transition of its own, which would be refused while this one shows.
Routine PlayerController::UnblockAfterTransition() {
    while (Get<ScreenTransitionHandler>()->IsVisible()) co_yield NextFrame();
    Get<InputBlocker>()->SetInputBlocked(false);
}

void PlayerController::GoToNextWorldFromWorldRecapScreen() {
    // Undoes the release made for the recap; SeeHelicopterOff lifts this block.
    Get<InputBlocker>()->SetInputBlocked(true);
    ScreenTransitionDefinition transition = m_exitHelicoWorldTransition;
    transition.OnFullyAppearedAction = [self = Ref(this)] { self->SwitchWorld(); };
    transition.DisappearAction = [self = Ref(this)] { self->FlyIn(); };
    Get<ScreenTransitionHandler>()->ShowOrSkip(transition);
}

void PlayerController::SwitchWorld() {
    // The recap has made it part of the screen; the new world gets another.
    Destroy(m_endWorldHelicopter);
    const auto worlds = Get<WorldManager>();
    worlds->SwitchToNewWorld(worlds->AboutToJoinWorld);
    // Cleared after the switch, so code that runs during it still sees the player as leaving.
    m_isLeavingWorld = false;
    Get<UIViewManager>()->HideView(kRecapView, true);
}

void PlayerController::FlyIn() {
    SpawnHelicopter();
    const auto flight = m_endWorldHelicopter->GetComponent<engine::Animator>();
    flight->Play("HelicopterAnchor");
    // Advancing by zero lets the pose take effect without spending time, so the visual is attached
    // to an anchor already in place. The same is done for the flight that follows.
    flight->Advance(0);
    OnHelicopterAttached();
    m_animator->Play("HelicoExit");
    flight->Play("HelicopterDeposit");
    flight->Advance(0);
}

void PlayerController::OnHelicopterDetached() {
    // Comes before the helicopter is destroyed, which would take an attached visual with it.
    TakeVisualBack();
    for (const char* view : kLobbyViews) Get<UIViewManager>()->ShowView(view, true);
    Get<DroneManager>()->SpawnDrone();
    // Outlasts the wait in SeeHelicopterOff: controls return after 1 second, and the helicopter
    // goes 1.5 seconds later.
    Destroy(m_endWorldHelicopter, kFlyOffSeconds);
    Run(SeeHelicopterOff());
}

Routine PlayerController::SeeHelicopterOff() {
    co_yield Seconds(kLandedSeconds);
    Get<InputBlocker>()->SetInputBlocked(false);
    // Brings back the bar that StartExitWorldAnimation returned, if the parameter still allows
    // one.
    AttachHealthBar();
}

// Resets the local transform after changing the parent, so whatever the flight did to the visual
// is dropped and it stands exactly on its owner again.
void PlayerController::TakeVisualBack() {
    m_characterVisual->SetParent(&Owner(), false);
    m_characterVisual->SetSiblingIndex(0);
    m_characterVisual->SetLocalPosition(kZero);
    m_characterVisual->SetLocalRotation(kNoRotation);
    m_characterVisual->SetLocalScale(kOne);
}

}  // namespace game
