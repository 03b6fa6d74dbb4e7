/*
 * Moves the camera towards its own object plus an offset, smoothing the offset first and then the
 * position. `ForceUpdate` skips the smoothing for one frame, for the field of view as well.
 */
#include "game/world/worlds/SCameraFollower.h"

#include "engine/base/Time.h"
#include "game/Shortcuts.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOffsetSmoothTime = 0.2f;  // seconds
constexpr float kGameOverZoomTime = 2;
constexpr float kRotationEase = 0.9f;

}  // namespace

void SCameraFollower::Awake() {
    Shortcuts::InitSingleton(this);
}

void SCameraFollower::EnableHandler() {
    CameraHandler::EnableHandler();
    // Speed left from before the camera was disabled would otherwise carry it off course.
    m_velocity = kZero;
}

void SCameraFollower::UpdateHandler() {
    if (ForceUpdate) {
        m_offset = TargetOffset;
        m_offsetVelocity = m_velocity = kZero;
        Info.Position = Position() + m_offset;
        Info.Rotation = Owner().Rotation();
    } else {
        m_offset = SmoothDamp(m_offset, TargetOffset, m_offsetVelocity, kOffsetSmoothTime, Time::Delta());
        Info.Position = SmoothDamp(Info.Position, Position() + m_offset, m_velocity, m_smoothTime, Time::Delta());
        // At the default speed the factor is 54 times the frame time, so a frame of 0.01 seconds
        // turns it 54% of the way.
        Info.Rotation = Slerp(Info.Rotation, Owner().Rotation(), Time::Delta() * kRotationEase * m_rotationSpeed);
    }
    UpdateFov();
    // Cleared only now, because `UpdateFov` reads it too.
    ForceUpdate = false;
}

void SCameraFollower::UpdateFov() {
    const bool isGameOver = Shortcuts::GameStateManager()->State() == VeskLib::EGameState::GAMEOVER;
    if (isGameOver && !ForceUpdate) {
        Info.Fov = SmoothDamp(Info.Fov, m_gameOverFov, m_fovVelocity, kGameOverZoomTime, Time::RealDelta());
    } else {
        Info.Fov = isGameOver ? m_gameOverFov : m_baseFov;
        m_fovVelocity = 0;
    }
}

}  // namespace game
