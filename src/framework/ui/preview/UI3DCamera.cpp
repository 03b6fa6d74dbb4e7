/*
 * Draws one preview at a time into a given texture, with an optional outline as a second pass. All
 * previews share the camera, the light and the outline materials, so `Render` sets pose, light,
 * background and outline size anew on each call instead of relying on the previous one. `Awake`
 * must have run before, since it finds the camera and creates the materials.
 */
#include "framework/ui/preview/UI3DCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

using engine::RenderTexture;

namespace {

constexpr const char* kOutlineSizeProperty = "_OutlineSize";
constexpr float kOutlineReferenceWidth = 128;  // pixels

}  // namespace

void UI3DCamera::Awake() {
    InitSingleton(this);
    m_camera = Owner().GetComponent<engine::Camera>();
    // Objects are placed relative to the same point, so a preview's `m_position` is in effect its
    // offset from the camera.
    Owner().SetPosition(CAMERA_WORLD_POSITION);
    m_outlineHigh = std::make_unique<engine::Material>("Hidden/UI_3D_Outline_High");
    m_outlineLow = std::make_unique<engine::Material>("Hidden/UI_3D_Outline_Low");
}

void UI3DCamera::PlaceObjectForRender(engine::Object& object, const PreviewInfo& info, float time) {
    const engine::Vec3 position = info.m_position + OBJECT_WORLD_POSITION;
    const engine::Quat rotation = engine::Euler(info.m_startRotation);
    const bool isOwnAxis = info.m_rotationSpace == ERotationSpace::SELF;
    // The turn is applied in world space, so an axis of the object itself first has to follow the
    // start rotation.
    const engine::Quat turn = engine::AngleAxis(info.m_rotationSpeed * time,
                                                isOwnAxis ? rotation * info.m_rotationAxis : info.m_rotationAxis);
    // The way from the object's origin to the pivot, after scale and start rotation.
    const engine::Vec3 toPivot = rotation * (object.WorldScale() * info.m_rotateAroundPoint);
    // Shifts the object so that the pivot stays put while it turns. With the pivot at (1, 0, 0),
    // half a turn about y takes it to (-1, 0, 0); the shift of (2, 0, 0) brings it back to (1, 0,
    // 0).
    object.SetPose(position + (toPivot - turn * toPivot), turn * rotation);
}

void UI3DCamera::ApplyLightForRendering(engine::Light& light, const PreviewInfo& info) {
    light.color = info.m_lightColor;
    light.intensity = info.m_lightIntensity;
    light.Owner().SetRotation(engine::Euler(info.m_lightAngle));
}

void UI3DCamera::Render(engine::Object& object, RenderTexture& target, const PreviewInfo& info, float time) {
    PlaceObjectForRender(object, info, time);
    ApplyLightForRendering(*m_light, info);
    m_camera->backgroundColor = info.m_hasAlpha ? info.m_backgroundColor : info.m_backgroundColor.WithAlpha(1);
    if (info.m_outlineSize <= 0) return Draw(object, target);

    // The outline pass reads one texture while it writes another, so the plain picture needs its
    // own, with the target's size, format and samples.
    RenderTexture& plain = RenderTexture::GetTemporary(target.Size(), target.Format(), target.Samples());
    Draw(object, plain);
    engine::Material& outline = info.m_highQualityOutline ? *m_outlineHigh : *m_outlineLow;
    // Scaled with the width so that the outline looks equally thick at each size: 2 on a target
    // 256 pixels wide becomes 4.
    outline.SetFloat(kOutlineSizeProperty,
                     info.m_outlineSize * static_cast<float>(target.Size().x) / kOutlineReferenceWidth);
    engine::Rendering::Blit(plain, target, &outline);
    RenderTexture::ReleaseTemporary(&plain);
}

void UI3DCamera::Draw(engine::Object& object, RenderTexture& target) {
    // Fog is a shared render setting, so it is off only for this drawing and then gets its old
    // value back.
    const bool hadFog = std::exchange(engine::RenderSettings::Current().fog, false);
    object.SetLayerRecursively(VISIBLE_LAYER);
    m_camera->targetTexture = &target;
    m_camera->Render();
    // The target may be a temporary texture, so the camera must not keep pointing to it.
    m_camera->targetTexture = nullptr;
    object.SetLayerRecursively(INVISIBLE_LAYER);
    engine::RenderSettings::Current().fog = hadFog;
}

}  // namespace VeskLib
