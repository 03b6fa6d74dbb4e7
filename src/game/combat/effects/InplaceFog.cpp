/*
 * Writes the fog's colour and distances into the render settings. In ordinary levels Update
 * derives the distances from the camera's z each frame. A boss level sets m_lockFogCoordinates,
 * which holds Update off while a tween moves the fog to the boss values, and the return to the
 * lobby lifts the lock only when its own tween is complete. Both transitions go through m_change
 * and kill whatever it still runs.
 */
#include "game/combat/effects/InplaceFog.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/world/worlds/GameColorManager.h"

namespace game {
namespace {

using namespace engine;
using VeskLib::EGameState;

constexpr float kChangeSeconds = 1;
constexpr float kLeastDepth = 1;

}  // namespace

void InplaceFog::Awake() {
    Shortcuts::InitSingleton(this);
    Shortcuts::GameStateManager()->RegisterOnEnterState(EGameState::INGAME, {this, &InplaceFog::OnEnterGame});
    Shortcuts::GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, &InplaceFog::OnEnterLobby});
}

void InplaceFog::Start() {
    m_camera = Camera::Main();
}

void InplaceFog::Update() {
    if (!m_lockFogCoordinates) BlendDistances(1);
}

void InplaceFog::BlendDistances(float share) {
    if (!m_camera) return;
    const float cameraZ = std::clamp(m_camera->Position().z, m_minCameraZ, m_maxCameraZ);
    // A start of 120 with an end of 100 gives an end of 121, so the fog keeps some depth.
    const float end = std::max(m_end, m_start + kLeastDepth);  // the intro pushes the start beyond the end
    // World z becomes depth by subtracting the camera's z: with 30 and 100, a camera at 10 gets 20
    // to 90, and one at 20 gets 10 to 80.
    RenderSettings::Current().fogStart = Lerp(m_bossFogStart, m_start - cameraZ, share);
    RenderSettings::Current().fogEnd = Lerp(m_bossFogEnd, end - cameraZ, share);
}

void InplaceFog::OnEnterGame(EGameState, EGameState) {
    if (!ZombieGameLevel::IsCurrentLevelBoss()) return;
    m_lockFogCoordinates = m_wasBossLevel = true;
    RenderSettings& air = RenderSettings::Current();
    m_change.Kill();
    m_change = Sequence::Create(this)
                   .Then(Tweens::Field(this, air.fogColor, m_bossColor, kChangeSeconds))
                   .With(Tweens::Field(this, air.fogStart, m_bossFogStart, kChangeSeconds))
                   .With(Tweens::Field(this, air.fogEnd, m_bossFogEnd, kChangeSeconds));
}

void InplaceFog::OnEnterLobby(EGameState, EGameState oldState) {
    // Reads and clears the flag in one step, so a lobby entered after an ordinary level leaves the
    // fog alone.
    if (!std::exchange(m_wasBossLevel, false)) return;
    const float seconds = oldState == EGameState::GAMEOVER ? 0 : kChangeSeconds;
    const Color ordinary = Shortcuts::Get<GameColorManager>()->ColorOf(WorldSurface::Fog);
    m_change.Kill();
    // The distances are blended by share, not tweened to fixed targets, because the ordinary ones
    // depend on where the camera is at each step.
    m_change = Sequence::Create(this)
                   .Then(Tweens::Field(this, RenderSettings::Current().fogColor, ordinary, seconds))
                   .With(Tweens::Value<float>(this, 0, 1, seconds, [this](float share) { BlendDistances(share); }))
                   .OnComplete([this] { m_lockFogCoordinates = false; });
}

}  // namespace game
