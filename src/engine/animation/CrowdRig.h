#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Roster.h"
#include "engine/render/ColoredCopies.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace engine {

class CrowdFigure;
class ModelAsset;

/// A model and the clips that a crowd of it plays, baked into a texture of poses when it loads.
/// It draws all its enabled figures together, so the number of draws doesn't grow with the crowd.
class CrowdRig : public Asset, public Drawable {
public:
    static constexpr float kFramesPerSecond = 30;

    /// An index out of range throws.
    const AnimationClip& Clip(int index) const { return *clips.at(static_cast<std::size_t>(index)); }
    /// The row of the texture, with a fraction, that holds a clip's pose after so many seconds of play.
    float RowAt(int clip, double seconds) const;
    const Texture& Poses() const { return m_poses; }
    Roster<CrowdFigure>& Figures() { return m_figures; }

    void OnLoaded() override;
    void Collect(RenderPass& pass) override;

private:
    void AppendPose(const AnimationClip& clip, float seconds, std::vector<Vec4>& texels) const;

    Ref<ModelAsset> model;
    std::vector<Ref<AnimationClip>> clips;

    std::vector<int> m_firstRows;  ///< Of each clip, and then the number of rows.
    Texture m_poses{{1, 1}, TextureFormat::RgbaFloat};
    Roster<CrowdFigure> m_figures;
    ColoredCopies m_visible;

    DESCRIBE(CrowdRig, (), model, clips)
};

}  // namespace engine
