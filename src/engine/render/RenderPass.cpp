/*
 * Gathers draw calls for one view, then sorts and runs them. Callers ask `Sees` whether something
 * belongs in the pass and submit a key with a function; models wait in their own queue until
 * `Execute` turns them into items. `Execute` then sorts, uploads the frame values and runs the
 * items in order, flushing the shared batcher after each one.
 */
#include "engine/render/RenderPass.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Batcher.h"
#include "engine/render/ModelQueue.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// As in assets/shaders/include/frame.glsl.
struct FrameBlock {
    // The order must match the shader's block. Spare fourth components carry single numbers:
    // `eye.w` is 1 for an orthographic view, and `toLight.w` is the shadow height.
    Mat4 viewProjection;
    Vec4 eye, eyeForward, eyeRight, eyeUp;
    Vec4 toLight, lightColor, shadeColor, shadowColor;
    Vec4 fogColor, fogRange;
    Vec4 time;
    Vec4 viewport;
};

constexpr GLuint kFrameBinding = 0;  // where GL puts every block at first
constexpr float kShortestFog = 0.01f;

}  // namespace

RenderPass::RenderPass(const Viewpoint& view, const RenderSettings& settings, unsigned layerMask, Kind kind)
    : m_view(view),
      m_settings(settings),
      m_layerMask(layerMask),
      m_kind(kind),
      m_models(std::make_unique<ModelQueue>(*this)) {
    // GLM stores columns, so the transpose gives rows. A point is inside the left edge when x >=
    // -w in clip space, which is the dot product with `rows[3] + rows[0]` being at least 0; the
    // other five planes follow likewise.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    m_frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

RenderPass::~RenderPass() = default;

bool RenderPass::Sees(int layer, SortingLayer sortingLayer) const {
    return IsOverlay() == (sortingLayer == SortingLayer::UI) && (m_layerMask >> layer & 1) != 0;
}

bool RenderPass::Sees(const Bounds& bounds) const {
    // Tests the corner that lies farthest along each plane's normal; if even that is behind one
    // plane, the box is out. A box near an edge may pass without being visible. The planes need no
    // unit length, as only the sign counts.
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 extents = bounds.Extents();
    return !bounds.IsEmpty() && std::ranges::all_of(m_frustum, [&](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

void RenderPass::Submit(SortKey key, std::function<void()> draw) {
    m_items.push_back({key, false, std::move(draw)});
}

void RenderPass::SubmitScreen(int order, std::function<void()> draw) {
    // The lowest queue: a model of the same order stands in front.
    m_items.push_back({{0, SortingLayer::UI, order}, true, std::move(draw)});
}

void RenderPass::AddBlobShadow(Vec3 position, float radius) {
    m_models->AddBlobShadow(position, radius);
}

void RenderPass::Sort() {
    const auto rank = [this](const Item& item) {
        const SortKey& key = item.key;
        // Layered items come after all others, and go from far to near within equal layer, order
        // and queue: depth 20 ranks as -20, before -5. For the rest, layer and order are ignored.
        const bool layered = IsOverlay() || key.queue >= Queue::kFirstSorted;
        // Opaque things go from near to far, which spares shading what is hidden.
        return layered ? std::tuple(1, int(key.layer), key.order, key.queue, -key.depth)
                       : std::tuple(0, 0, 0, key.queue, key.depth);
    };
    std::ranges::stable_sort(m_items, {}, rank);
}

void RenderPass::UploadFrameBlock() {
    const Vec2 slope = m_view.orthographic ? Vec2(0) : m_view.HalfSizeAt(1);
    // The minimum avoids a division by zero when both fog depths are equal. Depths of 40 and 100
    // give a factor of 1/60.
    const float fogLength = std::max(m_settings.fogEnd - m_settings.fogStart, kShortestFog);
    const FrameBlock block{m_view.ViewProjection(),
                           Vec4(m_view.position, m_view.orthographic),
                           Vec4(m_view.Forward(), 0),
                           Vec4(m_view.Right(), slope.x),
                           Vec4(m_view.Up(), slope.y),
                           Vec4(Euler(m_settings.sunAngles) * -kForward, m_settings.shadowHeight),
                           m_settings.sunColor.ToVec4(),
                           m_settings.shadeColor.ToVec4(),
                           m_settings.shadowColor.ToVec4(),
                           m_settings.fogColor.ToVec4(),
                           Vec4(m_settings.fogStart, m_settings.fog ? 1 / fogLength : 0, 0, 0),
                           Vec4(Time::Now(), Time::RealNow(), 0, 0),
                           Vec4(Vec2(m_view.size), 1.0f / Vec2(m_view.size))};
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, m_frameBlock.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}

void RenderPass::Execute(int endQueue) {
    // Batches must become items before the sort, or they would be drawn out of order.
    m_models->SubmitBatches();
    Sort();
    GLint outerBlock = 0;  // a texture may run a pass in the middle of another
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, kFrameBinding, &outerBlock);
    UploadFrameBlock();

    // In the overlay, the first model after flat items gets a fresh depth buffer, so what was
    // drawn below can't hide it. With screen, model, model, screen, model, the clear comes before
    // the first and third models; the second is still depth-tested against the first.
    bool depthIsStale = IsOverlay();
    for (const Item& item : m_items) {
        if (item.key.queue >= endQueue) continue;
        if (depthIsStale && !item.isScreen) Gpu::Clear({});
        depthIsStale = item.isScreen;
        Guarded([&] {
            item.draw();
            // Flushing here keeps batched geometry in its item's place in the order.
            Batcher::Shared().Flush();
        });
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, GLuint(outerBlock));
}

}  // namespace engine
