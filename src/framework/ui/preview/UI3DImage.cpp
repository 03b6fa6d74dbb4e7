/*
 * Shows a preview in a `RawImage`: a baked texture when static, otherwise a live picture of its
 * own instance of the template. `RefreshSetup` creates the instance and looks up the preview info.
 * From then on `Advance` only moves the clock and marks the picture stale, and the drawing waits
 * until `LazyPicture` is asked to upload. `m_isDirty` asks the next visible update for an
 * `Advance`, which also gets a render texture if there is none.
 */
#include "framework/ui/preview/UI3DImage.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/preview/UI3DCamera.h"

namespace VeskLib {

// Needs `m_renderTexture`: `Advance` makes this picture the image's texture only once there is
// one, and `ReleaseTexture` takes both away together. A texture without a picture is drawn again
// even when nothing has moved.
unsigned UI3DImage::LazyPicture::Upload() {
    if (m_image.m_isPictureStale || !m_image.m_renderTexture->HasPicture()) m_image.Draw();
    return m_image.m_renderTexture->Upload();
}

void UI3DImage::ChangePreviewObject(engine::Ref<UI3DImagePreviewObject> previewTemplate,
                                    const std::string& previewInfoKey) {
    m_imagePreviewObject = previewTemplate;
    m_previewInfoKey = previewInfoKey;
    RefreshSetup();
}

// Draws at once instead of waiting for the upload, and also moves the clock on.
void UI3DImage::Render() {
    if (m_isStatic) return engine::Log::Warning("Can't render static UI 3D Image");
    if (!m_instance || !m_previewInfo) return;
    Advance();
    Draw();
}

void UI3DImage::Start() {
    // Code that has already changed the preview may hold on to the instance.
    if (!m_instance) RefreshSetup();
}

void UI3DImage::OnShow() {
    if (m_instance) m_instance->SetActive(true);
}

void UI3DImage::OnHidden() {
    // `m_time` is kept, so a turning preview goes on from the same angle when it is shown again.
    ReleaseTexture();
    if (m_instance) m_instance->SetActive(false);  // its animations need not run unseen
}

void UI3DImage::VisibleUpdate() {
    // A preview that doesn't turn is advanced only when dirty, that is after a new set-up or after
    // its texture was released.
    if (m_instance && m_previewInfo && (m_isDirty || m_previewInfo->m_rotationSpeed != 0)) Advance();
}

void UI3DImage::OnDestroy() {
    engine::RenderTexture::ReleaseTemporary(m_renderTexture);
    // The instance is kept across scene loads, so it has to be destroyed here.
    engine::Destroy(m_instance);
}

void UI3DImage::RefreshSetup() {
    engine::Destroy(std::exchange(m_instance, nullptr));
    if (!m_imagePreviewObject) return;
    ReleaseTexture();  // the new set-up may want another size
    m_time = 0;
    // If the key is not found below, this stays empty, and `Render` and `VisibleUpdate` then do
    // nothing.
    m_previewInfo.reset();
    if (!m_isStatic) {
        m_instance = &engine::Instantiate(m_imagePreviewObject->Owner(), nullptr, [](engine::Object& instance) {
            instance.SetPosition(UI3DCamera::OBJECT_WORLD_POSITION);
            UI3DCamera::InitObject(instance);
        });
        engine::Scenes::KeepAcrossLoads(*m_instance);  // as the view may be
        // In a hidden view the instance starts inactive, and `OnShow` activates it later.
        m_instance->SetActive(IsActiveAndEnabled() && UIView()->IsVisible());
    }

    const auto info = m_imagePreviewObject->PreviewInfos().find(m_previewInfoKey);
    if (info == m_imagePreviewObject->PreviewInfos().end()) {
        RawImage().texture = nullptr;
        return engine::Log::Error("Failed to find preview info with key: {}", m_previewInfoKey);
    }
    m_previewInfo = info->second;
    if (m_isStatic) RawImage().texture = m_previewInfo->m_bakedTexture;
}

void UI3DImage::Advance() {
    if (!m_renderTexture) {
        // An override of (0, 0) means none, and the size then comes from the preview info.
        const bool isOverridden = m_overrideDynamicTextureSize != engine::Vec2(0);
        const engine::PixelSize size(isOverridden ? m_overrideDynamicTextureSize : m_previewInfo->m_textureSize);
        // Only a texture with alpha can have smooth edges.
        m_renderTexture = m_previewInfo->m_hasAlpha
                              ? &engine::RenderTexture::GetTemporary(size)
                              : &engine::RenderTexture::GetTemporary(size, engine::TextureFormat::Rgb565, 1);
        RawImage().texture = &m_picture;
    }
    // Stores the time before the step, so the first picture shows the start pose: with steps of
    // 0.02 s the frames are at 0, 0.02 and 0.04. `Draw` uses this stored time, so drawing a frame
    // again gives the same pose.
    m_frameTime = std::exchange(m_time, m_time + engine::Time::RealDelta());
    m_isPictureStale = true;
    m_isDirty = false;
}

void UI3DImage::Draw() {
    m_isPictureStale = false;
    const engine::Ref<UI3DCamera> camera = Get<UI3DCamera>();
    if (!camera) return engine::Log::Error("{} can't be drawn without a UI3DCamera in the scene", Owner().Path());
    // The instance can be gone while the picture is still on show, after a change to no template.
    if (m_instance) camera->Render(*m_instance, *m_renderTexture, *m_previewInfo, m_frameTime);
}

void UI3DImage::ReleaseTexture() {
    // Set even when there is no texture to release, because `RefreshSetup` relies on it to get a
    // still preview drawn.
    m_isDirty = true;
    if (!m_renderTexture) return;
    engine::RenderTexture::ReleaseTemporary(std::exchange(m_renderTexture, nullptr));
    if (const auto image = Owner().GetComponent<engine::RawImage>()) image->texture = nullptr;
}

}  // namespace VeskLib
