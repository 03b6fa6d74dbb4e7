/*
 * Draws whole frames into the window or a render texture, and offers one-off draws outside any
 * camera. DrawFrame picks the target, DrawPasses runs the cameras and then the overlay, and
 * FillInOwnPass copies a finished texture into the current target. With smooth edges or a reduced
 * resolution, the cameras draw into a texture kept in g_shared first. Instanced requests carry a
 * frame number, so they must be added before the passes of that same frame collect them.
 */
#include "engine/render/Rendering.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelQueue.h"
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kScreenshotSamples = 4;
constexpr Color kWithoutCamera{0.09f, 0.08f, 0.14f};

/// The instanced draws asked for in one frame.
class InstancedDraws : public Drawable {
public:
    struct Request {
        Ref<ModelAsset> model;
        Ref<Material> material;
        std::vector<Mat4> toWorld;
        std::vector<float> values;
        int layer;
        SortingLayer sortingLayer;
        int sortingOrder;
    };

    void Add(Request request) {
        // The first request of a new frame throws out those of the frame before; later ones in
        // that frame find the number already set and just join the list.
        if (std::exchange(m_frame, Time::FrameCount()) != Time::FrameCount()) m_requests.clear();
        m_requests.push_back(std::move(request));
        SetShown(true);
    }

private:
    void Collect(RenderPass& pass) override {
        // The list isn't emptied after drawing, so without this test a frame with no requests
        // would repeat the copies of an earlier one.
        if (m_frame != Time::FrameCount()) return;
        for (const Request& request : m_requests) {
            if (!request.model || !request.material || !pass.Sees(request.layer, request.sortingLayer)) continue;
            // The one material stands in for each material slot of the model.
            const std::vector<Material*> materials(request.model->Materials().size(), request.material);
            pass.Models().AddCopies(request.model->GetMesh(),
                                    {materials, nullptr, request.sortingLayer, request.sortingOrder}, request.toWorld,
                                    request.values);
        }
    }

    std::int64_t m_frame = -1;
    std::vector<Request> m_requests;
};

struct Shared {
    GpuMesh cover{sizeof(Vec2), {{2, 0}}};
    // Two textures, because one frame may need both: the reduced frame is then stretched into the
    // smooth one, and a texture can't be read while it is drawn to.
    std::unique_ptr<RenderTexture> smoothFrame;
    std::unique_ptr<RenderTexture> reducedFrame;
    InstancedDraws instancedDraws;
};
RunLocal<Shared> g_shared;

void FillInOwnPass(PixelSize size, const Material& material, Texture& source) {
    RenderPass pass(Viewpoint::OfScreen(size), RenderSettings::Studio());
    // The closure refers to the caller's material and source, which works because Execute runs
    // before this function returns.
    pass.Submit({}, [&] { Rendering::FillTarget(material, &source); });
    pass.Execute();
}

void DrawCameras(PixelSize size) {
    const std::vector<Camera*> cameras = Camera::All();
    for (Camera* camera : cameras) camera->Render();
    // Somebody has to clear the target. If no camera draws to it, or the first that does keeps
    // what is there, the clear happens here; otherwise it is left to that camera's background.
    const auto first = std::ranges::find_if(cameras, [](Camera* camera) { return !camera->targetTexture; });
    if (first == cameras.end() || (*first)->background == Background::Keep) Gpu::Clear(kWithoutCamera);
    for (Camera* camera : cameras)
        if (!camera->targetTexture) camera->Draw(size);
}

void DrawCamerasStretched(PixelSize resolution, PixelSize size) {
    std::unique_ptr<RenderTexture>& frame = g_shared->reducedFrame;
    // Kept from frame to frame and built anew only when the quality setting asks for another
    // resolution.
    if (!frame || frame->Size() != resolution) frame = std::make_unique<RenderTexture>(resolution);
    {
        // The inner block ends the drawing into the texture before the copy below reads from it.
        const DrawTarget scope(*frame);
        DrawCameras(resolution);
    }
    Gpu::Clear(kWithoutCamera);
    FillInOwnPass(size, Material::Default("copy"), *frame);
}

void DrawPasses(PixelSize size) {
    Gpu::Stats() = {};
    const std::optional<PixelSize> resolution = Quality::Current().resolution;
    resolution ? DrawCamerasStretched(*resolution, size) : DrawCameras(size);

    // The overlay gets the full size and comes after the stretching, so a reduced resolution
    // leaves it sharp.
    RenderPass overlay(Viewpoint::OfScreen(size), RenderSettings::Studio(), RenderPass::kAllLayers,
                       RenderPass::Kind::Overlay);
    Drawable::CollectAll(overlay);
    overlay.Execute();
}

}  // namespace

void Rendering::DrawFrame(PixelSize size) {
    if (!Gpu::IsAvailable() || size.x <= 0 || size.y <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // Smooth edges would cost a software renderer much of its frame rate.
    const int samples = Gpu::Info().isSoftware ? 1 : Quality::Current().antiAliasingSamples;
    if (samples <= 1) return DrawPasses(size);

    std::unique_ptr<RenderTexture>& frame = g_shared->smoothFrame;
    // A resized window or a changed sample count makes the old texture useless, so both are
    // compared.
    if (!frame || frame->Size() != size || frame->Samples() != samples)
        frame = std::make_unique<RenderTexture>(size, TextureFormat::Rgba, samples);
    DrawFrame(*frame);
    FillInOwnPass(size, Material::Default("copy"), *frame);
}

void Rendering::DrawFrame(RenderTexture& target) {
    if (!Gpu::IsAvailable()) return;
    const DrawTarget scope(target);
    DrawPasses(target.Size());
}

void Rendering::Screenshot(PixelSize size, const std::filesystem::path& file) {
    // The sample count is fixed here and doesn't follow the quality setting, though a reduced
    // resolution still applies inside DrawPasses.
    RenderTexture picture(size, TextureFormat::Rgba, kScreenshotSamples);
    DrawFrame(picture);
    picture.SavePng(file);
}

void Rendering::Blit(Texture& source, RenderTexture& target, const Material* material) {
    if (!Gpu::IsAvailable()) return;
    const DrawTarget scope(target);
    FillInOwnPass(target.Size(), material ? *material : Material::Default("copy"), source);
}

void Rendering::FillTarget(const Material& material, Texture* source) {
    PropertyBlock properties;
    if (source) properties.SetTexture(kMainTexture, source);
    material.Bind({&properties});
    GpuMesh& cover = g_shared->cover;
    // Uploaded at the first use: a rectangle from -1 to 1 in both directions, which is the whole
    // of clip space, as two triangles that share the diagonal from corner 0 to corner 2.
    if (!cover.IsUploaded())
        cover.Upload(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)},
                     std::array{0u, 1u, 2u, 0u, 2u, 3u});
    cover.Draw();
}

void Rendering::DrawInstanced(ModelAsset& model, Material& material, std::span<const Mat4> toWorld,
                              std::span<const float> values, int layer, SortingLayer sortingLayer, int sortingOrder) {
    // Kept even without a session: one may be opened to photograph this very frame.
    if (!toWorld.empty())
        g_shared->instancedDraws.Add({&model,
                                      &material,
                                      {toWorld.begin(), toWorld.end()},
                                      {values.begin(), values.end()},
                                      layer,
                                      sortingLayer,
                                      sortingOrder});
}

void Rendering::DrawNow(ModelAsset& model, Material& material, const Mat4& toWorld, int times) {
    if (!Gpu::IsAvailable()) return;
    RenderPass pass({}, RenderSettings::Studio());
    pass.Submit({}, [&] {
        // GLM stores columns, so the transpose makes rows[0] to rows[2] the upper three rows. The
        // fourth row of an affine matrix is 0, 0, 0, 1 and needn't be sent.
        const Mat4 rows = glm::transpose(toWorld);
        model.GetMesh().BindPalette(material.Bind(), material, nullptr);
        for (int draw = 0; draw < times; ++draw)
            model.GetMesh().OnGpu().DrawInstanced(std::array{rows[0], rows[1], rows[2], Vec4(1)}, 4);
    });
    pass.Execute();
}

}  // namespace engine
