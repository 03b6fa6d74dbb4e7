#pragma once

#include "engine/base/Event.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Component.h"

namespace engine {

class Light;
class RenderTexture;
class Texture;

/// What a camera draws over: the sky if there is one, its background colour, or what earlier cameras drew.
BOOST_DEFINE_ENUM_CLASS(Background, Sky, Color, Keep)

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's +z. While enabled it draws every frame, to the screen or to its target texture; a disabled
/// one draws only when `Render` is called. Screen points are pixels from the bottom left, with z the depth.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The enabled camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();
    /// Just before any camera draws: for things that turn to face each camera that sees them.
    static Event<Camera&>& OnWillDraw();

    Viewpoint View() const;
    PixelSize TargetSize() const;
    float Aspect() const { return float(TargetSize().x) / float(TargetSize().y); }
    Vec3 WorldToViewportPoint(Vec3 world) const { return View().WorldToViewport(world); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const { return View().ViewportToWorld(viewport); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(TargetSize(), 1); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(TargetSize(), 1)); }
    /// From the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws into the target texture now. Does nothing without one, or without a GPU session.
    void Render();
    /// Draws into the current target, which is of that size.
    void Draw(PixelSize size);

    float fieldOfView = 60;  ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float nearPlane = 0.3f;
    float farPlane = 300;
    float depth = 0;  ///< Lower draws first.
    unsigned cullingMask = RenderPass::kAllLayers;
    Background background = Background::Sky;
    Color backgroundColor{0.8f, 0.9f, 0.95f};
    Ref<Light> light;  ///< In place of the sun; such a camera draws no shadows.
    Ref<RenderTexture> targetTexture;
    /// Draws the opaque things once more beforehand, for shaders to read as "_CameraDepthTexture".
    bool rendersDepthTexture = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    RenderSettings Settings() const;
    void DrawDepthTexture(const Viewpoint& view);

    // How content writes the culling mask.
    LayerMask onlyLayers;
    LayerMask hiddenLayers;
    std::unique_ptr<RenderTexture> m_depthTexture;

    DESCRIBE(Camera, (), fieldOfView, orthographic, orthographicSize, nearPlane, farPlane, depth, onlyLayers,
             hiddenLayers, background, backgroundColor, light, rendersDepthTexture)
};

}  // namespace engine
