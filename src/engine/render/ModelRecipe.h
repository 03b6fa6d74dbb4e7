#pragma once

#include "engine/render/ModelAsset.h"

#include <map>

namespace engine {

/// Degrees about x, y and z; written as those three, or as one number for a turn about y.
struct Angles {
    Vec3 degrees{};

    void Read(const Node& node, const Reader& reader);
};

/// One entry of a model's list, as docs/content/models.md describes it.
struct ModelShape {
    struct Repeat {
        int count = 1;
        Vec3 step{};
        Angles turn;
        DESCRIBE(Repeat, (), count, step, turn)
    };
    struct Scatter {
        int count = 1;
        Vec2 area{1};
        std::vector<Vec4> clear;  // x, z, width, depth
        float spacing = 0;
        DESCRIBE(Scatter, (), count, area, clear, spacing)
    };
    struct Vary {
        float scale = 0, turn = 0, tilt = 0, shade = 0;
        Vec3 move{};
        DESCRIBE(Vary, (), scale, turn, tilt, shade, move)
    };

    // What it is: exactly one of these.
    std::optional<Vec3> box, sphere, dome;
    std::optional<Vec2> cylinder, cone, capsule, torus, ring, quad, plane;
    std::optional<float> disc, rod;
    std::vector<Vec2> lathe, extrude;
    Ref<ModelAsset> model;
    std::vector<ModelShape> shapes, oneOf;

    // Its form.
    Vec3 from{}, to{};
    float depth = 0.1f, bevel = 0, rough = 0;
    Vec2 taper{1};
    int sides = 0;
    bool flat = false;

    // Where it and its copies go.
    Vec3 at{};
    std::optional<Vec3> on;
    Angles rotate;
    Vec3 scale{1};
    std::string mirror;
    std::vector<Vec3> places;
    Repeat repeat;
    std::optional<Scatter> scatter;
    Vary vary;
    std::optional<int> seed;

    // Its look, which a group hands down.
    std::string color, bone;
    std::map<std::string, std::string> palette;
    float shade = 1;
    std::optional<float> fade, glow, gloss, outline;
    std::optional<bool> shadow;
    Ref<Material> material;

    DESCRIBE(ModelShape, (), box, sphere, dome, cylinder, cone, capsule, torus, ring, quad, plane, disc, rod, lathe,
             extrude, model, shapes, oneOf, from, to, depth, bevel, rough, taper, sides, flat, at, on, rotate, scale,
             mirror, places, repeat, scatter, vary, seed, color, bone, palette, shade, fade, glow, gloss, outline,
             shadow, material)
};

/// A model as it is written, checked but not yet turned into triangles.
struct ModelRecipe {
    enum class Shadow { Cast, Blob, None };

    /// May be called again, to lay a model's own fields over those of its base.
    void Read(const Node& node, const Reader& reader);
    int FindBone(std::string_view name) const;

    std::map<std::string, Color> palette{{"main", kWhite}};
    std::vector<Bone> bones;
    std::vector<ModelShape> shapes;
    Ref<Material> material;
    /// Its own, then those of its shapes in the order they are first named.
    std::vector<Ref<Material>> materials;
    std::optional<float> outline;
    float detail = 1;
    Shadow shadow = Shadow::Cast;
    float blobRadius = 0;
};

/// "ArmR" for "ArmL" and the other way round; likewise with "Left" and "Right". Other names stay.
std::string MirroredName(std::string name);

}  // namespace engine
