/*
 * Fills the recap between two worlds: the world's number, the helicopter, three counters and the
 * clouds. Where the interstitial is timed, the button onward stays hidden until it has been
 * opened; elsewhere the interstitial opens as the player leaves.
 */
#include "game/screens/results/WorldRecap.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/inventory/ObjectInUI.h"
#include "game/screens/results/LevelReport.h"
#include "game/screens/results/WorldRecapCounter.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/ads/AdNames.h"
#include "publishing/edition/GameTest.h"

namespace game {

using namespace Shortcuts;
using Relay::AD::AdNames::game_in;

namespace {

constexpr int kHelicopterRenderOrder = 803;
constexpr float kHelicopterYaw = 90;

}  // namespace

void WorldRecap::Setup(engine::Object& helico) {
    const WorldManager& worlds = *Get<WorldManager>();
    // The index counts from 0, so the first world shows as 1.
    m_worldText->SetTextFast("ui_world_number", worlds.GetCurrentWorldIndex() + 1);

    const bool waitsForPlaque = Relay::GameTest::Switches().isOppoChanel;
    m_nextWorld->SetActive(!waitsForPlaque);
    if (waitsForPlaque) {
        // The button comes back in the same callback, after the call for the interstitial, so the
        // player cannot move on before it.
        VeskLib::InvokeAfter(this, kTimedPlaqueDelay, [this] {
            OpenTimedPlaque(game_in);
            m_nextWorld->SetActive(true);
        });
    }

    Present(helico);
    const WorldData& record = worlds.CurrentWorldData();
    m_zombieKilledCounter->StartCounter(record.KillCount);
    m_goldEarnedCounter->StartCounter(record.MoneyEarned);
    m_gemEarnedCounter->StartCounter(record.GemEarned);
    // Clears the particles of an earlier flight first, so the clouds start afresh.
    m_cloudFX->Stop(engine::ParticleStop::StopEmittingAndClear);
    m_cloudFX->Play();
}

void WorldRecap::GoToNextWorld() {
    OpenLeavingPlaque(game_in);
    Get<PlayerController>()->GoToNextWorldFromWorldRecapScreen();
}

void WorldRecap::Present(engine::Object& helico) const {
    helico.AddComponent<ObjectInUI>().RenderOrder = kHelicopterRenderOrder;
    const auto animator = helico.GetComponentInChildren<engine::Animator>();
    // Keeps the idle animation on real time, independent of the game's time scale.
    animator->realTime = true;
    animator->Play("HelicoIdle");
    // The parent comes first because the local values below are relative to it: the helicopter
    // sits on the anchor at scale one, turned by 90 degrees.
    helico.SetParent(m_helicoAnchor);
    helico.SetLocalPosition(engine::kZero);
    helico.SetLocalScale(engine::kOne);
    helico.SetLocalRotation(engine::Euler(0, kHelicopterYaw, 0));
}

}  // namespace game
