#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "framework/ui/preview/UI3DImagePreviewObject.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Shows a model in the `RawImage` on its object. A turning one is rendered anew in every frame that draws it, a still
/// one once a showing, and a static one shows its baked texture instead. The scene needs a `UI3DCamera`.
class UI3DImage : public UIBehaviour {
public:
    void ChangePreviewObject(engine::Ref<UI3DImagePreviewObject> previewTemplate, const std::string& previewInfoKey);
    /// Asks for one new render.
    void SetDirty() { m_isDirty = true; }
    /// Renders at once.
    void Render();

    engine::RawImage& RawImage() const { return *Owner().GetComponent<engine::RawImage>(); }
    engine::Ref<engine::Object> InstancedObject() const { return m_instance; }
    /// Borrowed from the pool; none while the view is hidden.
    engine::Ref<engine::RenderTexture> InstancedRenderTexture() const { return m_renderTexture; }

private:
    /// Stands in for the render texture and renders it when it is drawn, so that frames that nobody sees cost nothing.
    class LazyPicture : public engine::Texture {
    public:
        explicit LazyPicture(UI3DImage& image) : m_image(image) {}
        engine::PixelSize Size() const override { return m_image.m_renderTexture->Size(); }
        unsigned Upload() override;

    private:
        UI3DImage& m_image;
    };

    void Start() override;
    void OnShow() override;
    void OnHidden() override;
    void VisibleUpdate() override;
    void OnDestroy() override;

    void RefreshSetup();
    void Advance();
    void Draw();
    void ReleaseTexture();

    engine::Ref<UI3DImagePreviewObject> m_imagePreviewObject;
    std::string m_previewInfoKey = "default";
    engine::Vec2 m_overrideDynamicTextureSize{0};  // pixels; zero takes the info's
    bool m_isStatic = false;

    engine::Ref<engine::Object> m_instance;
    engine::Ref<engine::RenderTexture> m_renderTexture;
    LazyPicture m_picture{*this};
    std::optional<PreviewInfo> m_previewInfo;
    float m_time = 0;       // real seconds shown so far
    float m_frameTime = 0;  // of those, the moment that this frame shows
    bool m_isDirty = false;
    bool m_isPictureStale = false;

    DESCRIBE(UI3DImage, (), m_imagePreviewObject, m_previewInfoKey, m_overrideDynamicTextureSize, m_isStatic, SetDirty)
};

}  // namespace VeskLib
