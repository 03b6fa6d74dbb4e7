// The half of ParticleSystem that draws. Systems that look alike add to one batch, which is one draw.
#include "engine/base/RunLocal.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColoredCopies.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// AddQuad appends exactly this many vectors for a quad: position with look, width with additive,
// height with pull, color, and uv rectangle. DrawInstanced is told the same number, so a vector
// added there must be counted here too, or every instance after the first would read shifted data.
constexpr int kVectorsPerQuad = 5;
/// The longer side of a sprite's picture.
constexpr float kSpritePixels = 96;

struct Batch {
    struct Key {
        const RenderPass* pass;
        const Material* material;
        Texture* texture;
        ModelAsset* model;
        int queue;
        SortingLayer layer;
        int order;

        bool operator==(const Key&) const = default;
    };

    void Draw() const {
        if (key.model) return models.Draw(key.model->GetMesh());
        PropertyBlock properties;
        properties.SetTexture(kMainTexture, key.texture);
        key.material->Bind({&properties, key.texture ? "TEXTURED" : ""});
        ModelAsset::Quad().GetMesh().OnGpu().DrawInstanced(quads, kVectorsPerQuad);
    }

    Key key;
    std::vector<Vec4> quads{};
    ColoredCopies models{};
};

/// A batch belongs to the draw that it submitted, and so ends with its pass.
RunLocal<std::vector<std::weak_ptr<Batch>>> g_batches;

// Expired entries are erased first, so each lock below yields a batch. The pass is part of the
// key, so two passes share no batch. The depth counts only when a batch is created: a system that
// joins later is drawn at the depth of the one that opened it.
Batch& BatchFor(RenderPass& pass, const Batch::Key& key, float depth) {
    std::erase_if(*g_batches, [](const auto& batch) { return batch.expired(); });
    for (const auto& known : *g_batches) {
        if (const auto batch = known.lock(); batch->key == key) return *batch;
    }
    const auto batch = std::make_shared<Batch>(Batch{key});
    g_batches->push_back(batch);
    // After the return only the submitted callable owns the batch, as g_batches holds weak
    // pointers. It draws what has been added by the time it runs, not what is there now.
    pass.Submit({key.queue, key.layer, key.order, depth}, [batch] { batch->Draw(); });
    return *batch;
}

/// A particle as it shows now, in the world.
struct Shown {
    Vec3 position;
    Vec3 velocity;
    Quat rotation;
    float size;
    float roll;  // degrees
    Color color;
};

/// The directions of a flat particle's width and height, before its roll.
std::pair<Vec3, Vec3> AxesOf(ParticleFacing facing, const Shown& shown, const Viewpoint& view) {
    if (facing == ParticleFacing::Emitter) return {shown.rotation * kRight, shown.rotation * kUp};
    if (facing == ParticleFacing::Ground) {
        // An emitter that points straight up or down has no forward direction on the ground, so
        // the world's axes stand in.
        const Vec3 ahead = Normalized(Flat(shown.rotation * kForward));
        return ahead == kZero ? std::pair(kRight, kForward) : std::pair(glm::cross(kUp, ahead), ahead);
    }
    // Height follows the motion as seen on the screen, and width is square to both motion and
    // view. A particle that rests or flies straight along the view leaves no such direction, and
    // falls through to face the camera.
    if (facing == ParticleFacing::Velocity) {
        const Vec3 along = Normalized(shown.velocity);
        const Vec3 across = Normalized(glm::cross(along, view.Forward()));
        if (across != kZero) return {across, glm::cross(view.Forward(), across)};
    }
    return {view.Right(), view.Up()};
}

void AddQuad(const ParticleSystem& system, const Shown& shown, const Viewpoint& view, Vec2 aspect, Vec4 uvRect,
             float pull, std::vector<Vec4>& quads) {
    const auto [right, up] = AxesOf(system.facing, shown, view);
    // At a roll of 90 degrees the width points along up and the height along minus right.
    const float cosine = std::cos(shown.roll * kDegToRad), sine = std::sin(shown.roll * kDegToRad);
    Vec2 half = aspect * (shown.size / 2);
    // Only speed across the view stretches. With size 1, aspect 1, stretch 0.1 and speed 10, the
    // half height grows from 0.5 to 1.
    if (system.facing == ParticleFacing::Velocity) half.y += system.stretch * glm::dot(shown.velocity, up) / 2;
    quads.insert(quads.end(), {Vec4(shown.position, static_cast<float>(system.look)),
                               Vec4((right * cosine + up * sine) * half.x, system.additive),
                               Vec4((up * cosine - right * sine) * half.y, pull), shown.color.ToVec4(), uvRect});
}

void AddModel(const ParticleSystem& system, const Shown& shown, ColoredCopies& models) {
    // The roll is multiplied on the right, so it turns the model about its own up axis before the
    // heading applies.
    const Quat heading = system.facing == ParticleFacing::Velocity ? LookRotation(shown.velocity) : shown.rotation;
    models.Add(Compose(shown.position, heading * AngleAxis(shown.roll, kUp), Vec3(shown.size)), shown.color);
}

}  // namespace

Material& ParticleSystem::DefaultMaterial(int) const {
    return Material::Default("particle");
}

void ParticleSystem::Submit(RenderPass& pass) {
    if (m_particles.empty()) return;
    Picture picture{texture};
    Vec2 proportions = aspect;
    if (sprite) {
        // A sprite of 200 by 100 is requested at scale 0.48, and its proportions become the aspect
        // times (1, 0.5).
        const float longerSide = std::max(sprite->Size().x, sprite->Size().y);
        picture = Atlas::Current().PictureOf(*sprite, kSpritePixels / longerSide);
        proportions *= sprite->Size() / longerSide;
    }
    const Vec4 uvRect(picture.uv.position, picture.uv.size);

    // What lies on the ground goes under what flies above it.
    const Material& surface = SharedMaterial();
    const int queue = model ? Queue::kOpaque : surface.queue - (facing == ParticleFacing::Ground ? 1 : 0);
    const Batch::Key key{&pass, &surface, picture.texture, model, queue, sortingLayer, sortingOrder};
    Batch* batch = nullptr;

    const bool isLocal = space == ParticleSpace::Local;
    // World particles are stored in world space already, hence the identity. The fourth component
    // of 0 below keeps the owner's position out of the velocity.
    const Mat4 toWorld = isLocal ? Owner().Matrix() : Mat4(1);
    const Quat turn = isLocal ? Owner().Rotation() : kNoRotation;
    // Spawn has already scaled the size of world particles, so only local ones are multiplied by
    // this below. The pull is scaled in both spaces.
    const float scale = std::abs(Owner().WorldScale().x);
    const float reach = model ? 2 * Length(model->GetMesh().bounds.Extents()) : std::max(aspect.x, aspect.y);
    for (const Particle& particle : m_particles) {
        const float age = particle.Age();
        const Shown shown{toWorld * Vec4(particle.position, 1),
                          toWorld * Vec4(particle.velocity, 0),
                          turn * particle.rotation,
                          particle.size * sizeOverLife.Evaluate(age) * (isLocal ? scale : 1),
                          particle.roll + particle.spin * (particle.startLife - particle.remainingLife),
                          particle.color * colorOverLife.Evaluate(age)};
        // Skipping comes before BatchFor, so a system with nothing in view submits no draw.
        if (shown.size <= 0 || !pass.Sees(Bounds::Around(shown.position, Vec3(shown.size * reach)))) continue;
        if (!batch) batch = &BatchFor(pass, key, pass.DepthOf(shown.position));
        if (model) {
            AddModel(*this, shown, batch->models);
        } else {
            AddQuad(*this, shown, pass.View(), proportions, uvRect, pull * scale, batch->quads);
        }
    }
}

}  // namespace engine
