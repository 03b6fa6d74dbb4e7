#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/states/GameState.h"

namespace engine {
class Camera;
}

namespace game {

/// Keeps the fog at its place in the world while the camera moves along z, and closes it in for boss levels.
/// Beyond a band of z it goes along with the camera, and so neither swallows the player nor vanishes. A singleton.
class InplaceFog : public engine::Component {
public:
    float FogStart() const { return m_start; }
    void SetFogStart(float start) { m_start = start; }
    float End() const { return m_end; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnterGame(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void OnEnterLobby(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    /// From the boss fog at 0 to the ordinary one at 1.
    void BlendDistances(float share);

    float m_start = 30;
    float m_end = 100;
    float m_minCameraZ = -std::numeric_limits<float>::infinity();
    float m_maxCameraZ = std::numeric_limits<float>::infinity();
    engine::Color m_bossColor = engine::kWhite;
    float m_bossFogStart = 0;  ///< These two are depths before the camera.
    float m_bossFogEnd = 35;

    engine::Ref<engine::Camera> m_camera;
    engine::Tween m_change;
    bool m_lockFogCoordinates = false;
    bool m_wasBossLevel = false;

    DESCRIBE(InplaceFog, (), m_start, m_end, m_minCameraZ, m_maxCameraZ, m_bossColor, m_bossFogStart, m_bossFogEnd)
};

}  // namespace game
