/*
 * Keeps the list of enabled cameras and draws the scene through any one of them. Enabling and
 * disabling maintain the list, from which All takes the drawing order and Main picks the principal
 * camera. Render sets up the target texture and hands over to Draw, which tells listeners, makes
 * the depth texture if wanted, and then fills and executes a pass.
 */
#include "engine/render/Camera.h"

#include "engine/base/RunLocal.h"
#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

RunLocal<std::vector<Ref<Camera>>> g_enabled;
RunLocal<Event<Camera&>> g_willDraw;

}  // namespace

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::Awake() {
    // An empty onlyLayers means no restriction and keeps the mask as it was. Hidden layers are
    // removed afterwards, so they win when a layer is in both.
    if (onlyLayers.bits != 0) cullingMask = onlyLayers.bits;
    cullingMask &= ~hiddenLayers.bits;
}

void Camera::OnEnable() {
    g_enabled->emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(*g_enabled, Ref(this));
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras(g_enabled->begin(), g_enabled->end());
    // Stable, so cameras of equal depth draw in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Event<Camera&>& Camera::OnWillDraw() {
    return *g_willDraw;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : *g_enabled) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
        // Remembers the first candidate but goes on looking, since a tagged camera later in the
        // list takes precedence.
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

PixelSize Camera::TargetSize() const {
    // A minimised window may have a side of zero, which Aspect and the screen conversions would
    // divide by.
    return targetTexture ? targetTexture->Size() : glm::max(PixelSize(Screen::Width(), Screen::Height()), 1);
}

Viewpoint Camera::View() const {
    return {Position(),  Owner().Rotation(), TargetSize(), orthographic,
            fieldOfView, orthographicSize,   nearPlane,    farPlane};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Going from the near plane to the far one gives the right direction for both projections:
    // orthographic rays are parallel and don't meet at the camera.
    const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearPlane));
    return {origin, Normalized(ScreenToWorldPoint(Vec3(screen, farPlane)) - origin)};
}

RenderSettings Camera::Settings() const {
    // A copy, so the camera's own light doesn't alter the settings that other cameras use.
    RenderSettings settings = RenderSettings::Current();
    if (light) {
        settings.sunAngles = ToEuler(light->Owner().Rotation());
        settings.sunColor = light->color * light->intensity;
        settings.shadeColor = RenderSettings().shadeColor;
        // Zero opacity is how a camera with its own light goes without shadows.
        settings.shadowColor.a = 0;
    }
    return settings;
}

void Camera::Render() {
    if (!targetTexture || !Gpu::IsAvailable()) return;
    const DrawTarget target(*targetTexture);
    Draw(targetTexture->Size());
}

void Camera::Draw(PixelSize size) {
    // Comes before the view is read, so a listener that moves the camera still affects this frame.
    OnWillDraw()(*this);
    Viewpoint view = View();
    // The caller's size counts, as the current target may differ from the camera's usual one.
    view.size = size;
    if (rendersDepthTexture) DrawDepthTexture(view);

    RenderPass pass(view, Settings(), cullingMask);
    // Keep passes no colour, which leaves the picture of earlier cameras in place.
    Gpu::Clear(background == Background::Keep ? std::nullopt : std::optional(backgroundColor));
    if (Material* sky = pass.Settings().skybox; sky && background == Background::Sky)
        pass.Submit({Queue::kSky}, [sky] { Rendering::FillTarget(*sky); });
    Drawable::CollectAll(pass);
    pass.Execute();
}

void Camera::DrawDepthTexture(const Viewpoint& view) {
    // Kept from frame to frame and made anew when the size changes.
    if (!m_depthTexture || m_depthTexture->Size() != view.size)
        m_depthTexture = std::make_unique<RenderTexture>(view.size, TextureFormat::Depth);
    const DrawTarget target(*m_depthTexture);
    Gpu::Clear({});
    RenderPass pass(view, Settings(), cullingMask);
    Drawable::CollectAll(pass);
    pass.Execute(Queue::kSky);
    // The name is global, so each camera with this option sets it again just before its main pass.
    PropertyBlock::Globals().SetTexture("_CameraDepthTexture", m_depthTexture.get());
}

}  // namespace engine
