#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "framework/ui/preview/UI3DImagePreviewObject.h"

namespace engine {
class Camera;
class Light;
class RenderTexture;
}  // namespace engine

namespace VeskLib {

/// The singleton that draws every 3D preview, far from the game. All preview objects stand in the same place, and each
/// is on the camera's layer only while it is drawn.
class UI3DCamera : public engine::Component {
public:
    static constexpr int kExecutionOrder = -7000;
    static constexpr int INVISIBLE_LAYER = 8;
    static constexpr int VISIBLE_LAYER = 9;
    static constexpr engine::Vec3 CAMERA_WORLD_POSITION{3000, 3000, 3000};
    static constexpr engine::Vec3 OBJECT_WORLD_POSITION{3000, 3000, 3000};

    static void InitObject(engine::Object& object) { object.SetLayerRecursively(INVISIBLE_LAYER); }
    /// The pose depends only on `time`, in seconds, and not on where the object was.
    static void PlaceObjectForRender(engine::Object& object, const PreviewInfo& info, float time);
    static void ApplyLightForRendering(engine::Light& light, const PreviewInfo& info);

    void Render(engine::Object& object, engine::RenderTexture& target, const PreviewInfo& info, float time);

private:
    void Awake() override;
    void Draw(engine::Object& object, engine::RenderTexture& target);

    engine::Ref<engine::Light> m_light;

    engine::Ref<engine::Camera> m_camera;
    std::unique_ptr<engine::Material> m_outlineHigh, m_outlineLow;

    DESCRIBE(UI3DCamera, (), m_light)
};

/// Removes its object when it starts: for cameras that only help whoever lays a scene out.
class DestroyCamera : public engine::Component {
    void Start() override { engine::Destroy(&Owner()); }

    DESCRIBE(DestroyCamera, ())
};

}  // namespace VeskLib
