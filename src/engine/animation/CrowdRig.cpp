/*
 * Bakes the clips into a texture of bone matrices, one row per sampled pose, and draws the figures
 * that a pass sees with it. `OnLoaded` fills the texture and the table of first rows, which
 * `RowAt` uses to turn a time into a fractional row. `Collect` asks the registered figures for
 * their rows and submits the visible ones as one draw.
 */
#include "engine/animation/CrowdRig.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/CrowdFigure.h"
#include "engine/assets/Content.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The top three rows of a matrix; the fourth of an affine one is fixed and needs no storing.
constexpr int kTexelsPerBone = 3;
/// How much further than at rest a posed figure, with its shadow, may reach from its middle.
constexpr float kReach = 1.4f;

}  // namespace

void CrowdRig::OnLoaded() {
    if (!model || clips.empty()) throw ContentError(Path() + ": a crowd rig needs a model and a clip");

    std::vector<Vec4> texels;
    // Holds one entry more than there are clips, so the rows of clip `i` end just before entry `i
    // + 1`.
    m_firstRows = {0};
    for (const Ref<AnimationClip>& clip : clips) {
        const int steps = CeilToInt(clip->Length() * kFramesPerSecond);
        // Both ends are sampled: 10 steps take 11 rows. A clip's length is above zero, so there is
        // at least one step to divide by.
        for (int step = 0; step <= steps; ++step) {
            AppendPose(*clip, clip->Length() * static_cast<float>(step) / static_cast<float>(steps), texels);
        }
        m_firstRows.push_back(m_firstRows.back() + steps + 1);
    }
    m_poses.Resize({static_cast<int>(model->Bones().size() + 1) * kTexelsPerBone, m_firstRows.back()});
    m_poses.SetPixels(texels);
    SetShown(true);
}

void CrowdRig::AppendPose(const AnimationClip& clip, float seconds, std::vector<Vec4>& texels) const {
    const auto append = [&](const Mat4& skin) {
        // glm stores columns, so the transpose makes the rows available as vectors.
        const Mat4 rows = glm::transpose(skin);
        texels.insert(texels.end(), {rows[0], rows[1], rows[2]});
    };
    // The first slot holds no bone, so bone 0 lies in slot 1; the texture's width counts it too.
    append(Mat4(1));

    std::vector<Mat4> joints;
    for (const Bone& bone : model->Bones()) {
        PoseOffset offset;
        const auto track = std::ranges::find(clip.Tracks(), bone.name, &AnimationClip::Track::target);
        if (track != clip.Tracks().end()) clip.Sample(*track, seconds, offset);
        const Mat4 local = Compose(bone.localPosition + offset.move, offset.turn, offset.scale);
        // Relies on parents coming before their children in the list.
        joints.push_back(bone.parent < 0 ? local : joints[bone.parent] * local);
        // Moves the bone's rest position to the origin first, so that the joint turns and scales
        // about it.
        append(glm::translate(joints.back(), -bone.position));
    }
}

float CrowdRig::RowAt(int clip, double seconds) const {
    const double phase = Clip(clip).PhaseAfter(std::max(seconds, 0.0) / Clip(clip).Length());
    // With first rows 11 and 22, phase 0.5 gives 11 + 0.5 * 10 = 16. The -1 keeps phase 1 on the
    // clip's own last row.
    return static_cast<float>(m_firstRows[clip] + phase * (m_firstRows[clip + 1] - m_firstRows[clip] - 1));
}

void CrowdRig::Collect(RenderPass& pass) {
    if (m_figures.Size() == 0 || pass.IsOverlay()) return;
    Mesh& mesh = model->GetMesh();
    const Bounds reach = Bounds::Around(mesh.bounds.Centre(), Vec3(kReach * Length(mesh.bounds.Extents())));
    const float shadowRadius = model->BlobShadowRadius();

    m_visible.Clear();
    m_figures.ForEach([&](const CrowdFigure& figure) {
        const Object& object = figure.Owner();
        // Tested at full size; growth is at most 1, so it can't make a figure larger.
        if (!pass.Sees(object.Layer()) || !pass.Sees(reach.Transformed(object.Matrix()))) return;
        const Mat4 toWorld = glm::scale(object.Matrix(), Vec3(figure.Growth()));
        m_visible.Add(toWorld, figure.color, Vec4(figure.PoseRows(), figure.lastDamageTime));
        // The length of the first column is the scale along x, growth included.
        if (shadowRadius > 0) pass.AddBlobShadow(Vec3(toWorld[3]), shadowRadius * Length(Vec3(toWorld[0])));
    });
    if (!m_visible.IsEmpty()) pass.Submit({Queue::kOpaque}, [this, &mesh] { m_visible.Draw(mesh, &m_poses); });
}

}  // namespace engine
