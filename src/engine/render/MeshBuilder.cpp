/*
 * Turns a model recipe into one mesh by walking its shapes as a tree. `AddModel` sets up a
 * palette, `AddShapes` and `AddShape` pass a `Context` down to children, and `AddSolid` writes the
 * vertices of each solid at the end of a branch. Triangles wait in groups, by material and ground
 * cell, until `Build` joins the lists of each group into a part. A builder serves for one build,
 * since it gives its mesh away.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/assets/Node.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeLayout.h"

namespace engine {
namespace {

constexpr float kCellSize = 16;         // a wide model is cut into squares of this side, which are culled one by one
constexpr float kLowestCaster = 0.08f;  // what lies flat on the ground casts no shadow
constexpr float kLowestFaded = 0.12f;
constexpr float kSoleOutlineHeight = 0.02f;  // a figure's outline stays above the ground that it stands on
constexpr int kDeepestInclude = 16;

struct Paint {
    Color color = kWhite;
    std::string entry{};  // its name in the palette, if it has one
};
using Palette = std::map<std::string, Paint>;

/// What a shape takes from the groups and models around it.
struct Context {
    // Points to a local of the `AddModel` call in progress, so a context must not outlive that
    // call.
    const Palette* palette = nullptr;
    Paint paint{};
    Mat4 matrix{1};
    Ref<Material> material{};
    std::string bone{};
    bool swapsSides = false;
    bool castsShadow = true;
    float shade = 1, fade = 0.14f, glow = 0, gloss = 0, outline = 0, detail = 1;
    int includeDepth = 0;
    std::uint64_t seed = 1;
};

// A palette name goes before a colour code, and text that is neither gives white. Only a named
// result keeps its entry, by which a material can replace it later.
Paint Resolve(const std::string& color, const Palette& palette) {
    const auto named = palette.find(color);
    return named != palette.end() ? named->second : Paint{Color::Parse(color).value_or(kWhite)};
}

// The ranges must lie in order; whatever is between them is taken in too: {10, 6} and {20, 4} give
// {10, 14}.
IndexRange Spanning(IndexRange first, IndexRange last) {
    return {first.first, last.first + last.count - first.first};
}

class MeshBuilder {
public:
    MeshBuilder(const ModelRecipe& root, const std::string& path) : m_root(root), m_path(path) {}

    std::unique_ptr<Mesh> Build() {
        AddModel(m_root, {}, {.castsShadow = m_root.shadow == ModelRecipe::Shadow::Cast});
        for (auto& [key, group] : m_groups) {
            // In this order the casters lie together, and so do the outlined.
            const IndexRange casting = Append(group.casting), both = Append(group.castingAndOutlined),
                             outlined = Append(group.outlined), plain = Append(group.plain);
            // With 6 casting, 3 casting and outlined, 9 outlined and 12 plain indices from 0 on,
            // `all` is {0, 30}, `casters` {0, 9} and `outlined` {6, 12}. The two overlap in the
            // middle list, so no index is stored twice.
            group.part.all = Spanning(casting, plain);
            group.part.casters = Spanning(casting, both);
            group.part.outlined = Spanning(both, outlined);
            m_mesh->parts.push_back(group.part);
            m_mesh->bounds.Include(group.part.bounds);
        }
        return std::move(m_mesh);
    }

private:
    using Indices = std::vector<std::uint32_t>;
    struct Group {
        MeshPart part;
        Indices casting{}, castingAndOutlined{}, outlined{}, plain{};

        Indices& ListFor(bool casts, bool isOutlined) {
            if (casts) return isOutlined ? castingAndOutlined : casting;
            return isOutlined ? outlined : plain;
        }
    };
    struct Form {
        Solid solid;
        std::vector<Vec3> swell;
    };

    IndexRange Append(const Indices& indices) {
        const IndexRange range{int(m_mesh->indices.size()), int(indices.size())};
        m_mesh->indices.insert(m_mesh->indices.end(), indices.begin(), indices.end());
        return range;
    }

    /// `includer` is the shape that includes the model, and has the last word on its look.
    void AddModel(const ModelRecipe& recipe, const ModelShape& includer, Context context) {
        // The context is a copy, so this counts the models nested on the current path, not all of
        // them. The root is the first, and a 17th level throws.
        if (++context.includeDepth > kDeepestInclude) throw ContentError(m_path + ": the model includes itself");
        Palette palette;
        for (const auto& [name, color] : recipe.palette) palette[name] = {color, name};
        // Resolved while `context.palette` is still the includer's. A name found there brings its
        // entry along, so the included colour is then replaced under the includer's name for it.
        for (const auto& [name, color] : includer.palette) palette[name] = Resolve(color, *context.palette);
        if (!includer.color.empty()) palette["main"] = context.paint;
        context.palette = &palette;
        // Without a "main" in either palette this adds a white one that has no entry and so cannot
        // be replaced.
        context.paint = palette["main"];
        if (recipe.material && !includer.material) context.material = recipe.material;
        if (recipe.outline && !includer.outline) context.outline = *recipe.outline;
        context.castsShadow &= recipe.shadow != ModelRecipe::Shadow::None;
        context.detail *= recipe.detail;
        AddShapes(recipe.shapes, context);
    }

    void AddShapes(const std::vector<ModelShape>& shapes, Context context) {
        Generator seeds(context.seed);
        for (const ModelShape& shape : shapes) {
            // Each shape takes one seed from the row, so what happens inside a shape does not
            // change the random choices of those after it.
            context.seed = seeds.Next();
            AddShape(shape, context);
        }
    }

    void AddShape(const ModelShape& shape, const Context& outer) {
        Context context = WithLookOf(shape, outer);
        for (const ShapeCopy& copy : LayOutCopies(shape, outer.seed)) {
            // Worked out from `outer`, not from the copy before, so that transforms and shades do
            // not pile up from copy to copy.
            context.matrix = outer.matrix * copy.matrix;
            context.shade = outer.shade * shape.shade * copy.shade;
            // Two swaps cancel out: a swapped copy within a swapped group is back on its own side.
            context.swapsSides = outer.swapsSides != copy.swapsSides;
            context.seed = copy.seed;
            // A shape is the first of these that it has: a model, a group, a choice or a solid.
            // The choice goes by remainder, so seed 7 among 3 takes index 1.
            if (shape.model)
                AddModel(shape.model->Recipe(), shape, context);
            else if (!shape.shapes.empty())
                AddShapes(shape.shapes, context);
            else if (!shape.oneOf.empty())
                AddShape(shape.oneOf[copy.seed % shape.oneOf.size()], context);
            else
                AddSolid(FormOf(shape, context.detail), context);
        }
    }

    Context WithLookOf(const ModelShape& shape, Context context) const {
        if (!shape.color.empty()) context.paint = Resolve(shape.color, *context.palette);
        // Bones belong to the root model, even for shapes of included ones. A name that the root
        // lacks leaves the inherited bone in place.
        if (m_root.FindBone(shape.bone) >= 0) context.bone = shape.bone;
        if (shape.material) context.material = shape.material;
        context.fade = shape.fade.value_or(context.fade);
        context.glow = shape.glow.value_or(context.glow);
        context.gloss = shape.gloss.value_or(context.gloss);
        context.outline = shape.outline.value_or(context.outline);
        // Can only take the shadow away: a shape that asks for one stays without it if a group
        // around it has none.
        context.castsShadow &= shape.shadow.value_or(true);
        return context;
    }

    // Made once for each shape and detail, then shared by all copies. The key is the shape's
    // address, so recipes must not move during the build.
    const Form& FormOf(const ModelShape& shape, float detail) {
        const auto [entry, isNew] = m_forms.try_emplace({&shape, detail});
        if (isNew) {
            entry->second.solid = MakeSolid(shape, detail);
            entry->second.swell = entry->second.solid.SwellDirections();
        }
        return entry->second;
    }

    float EntryOf(const Paint& paint) {
        if (paint.entry.empty()) return 0;
        std::vector<PropertyId>& palette = m_mesh->palette;
        const PropertyId property = PaletteProperty(paint.entry);
        // The palette starts with the main colour, so the first other name used lands at index 1
        // and returns 2.
        if (std::ranges::find(palette, property) == palette.end()) palette.push_back(property);
        return float(std::ranges::find(palette, property) - palette.begin() + 1);
    }

    int BoneOf(const Context& context) const {
        const int mirrored = context.swapsSides ? m_root.FindBone(MirroredName(context.bone)) : -1;
        // Without a mirrored bone in the root, the shape stays on the bone that was named.
        return mirrored >= 0 ? mirrored : m_root.FindBone(context.bone);
    }

    Group& GroupFor(const Context& context, const Bounds& bounds) {
        const auto slot = std::ranges::find(m_root.materials, context.material);
        // A material that is not in the root's list falls back to slot 0, so that list must not be
        // empty.
        const int material = slot != m_root.materials.end() ? int(slot - m_root.materials.begin()) : 0;
        // Cells are centred on multiples of 16: a centre at x = 20 gives 1.25 and so cell 1.
        // Height plays no part in the key.
        const glm::ivec3 cell = glm::round(bounds.Centre() / kCellSize);
        return m_groups.try_emplace({material, cell.x, cell.z}, Group{.part = {material}}).first->second;
    }

    void AddSolid(const Form& form, const Context& context) {
        if (form.solid.indices.empty()) return;
        // The inverse transpose keeps normals at right angles to their surface when the scale is
        // uneven.
        const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3(context.matrix)));
        MeshVertex vertex{.color = context.paint.color.ToVec4(),
                          .paletteEntry = EntryOf(context.paint),
                          .glow = context.glow,
                          .gloss = context.gloss,
                          .bone = float(BoneOf(context))};
        const auto first = std::uint32_t(m_mesh->vertices.size());
        Bounds bounds;
        for (std::size_t index = 0; const Solid::Point& point : form.solid.points) {
            const Vec3 swell = form.swell[index++];
            vertex.position = Vec3(context.matrix * Vec4(point.position, 1));
            vertex.normal = Normalized(turnNormals * point.normal);
            // Normalizing drops the scale of the matrix, so an outline is equally wide on large
            // and small copies; the length of the swell itself is put back.
            vertex.outline = Normalized(turnNormals * swell) * (Length(swell) * context.outline);
            // Lifts the step's end to a height of at least 0.02: a vertex at 0.005 steps up by
            // 0.015 or more. Vertices at -0.02 or lower are left alone.
            if (context.outline > 0 && m_root.shadow == ModelRecipe::Shadow::Blob &&
                vertex.position.y > -kSoleOutlineHeight)
                vertex.outline.y = std::max(vertex.outline.y, kSoleOutlineHeight - vertex.position.y);
            vertex.uv = point.uv;
            m_mesh->vertices.push_back(vertex);
            bounds.Include(vertex.position);
        }
        // Darkening each shape towards its foot stands in for the light that its neighbours keep from it.
        const float fade = bounds.max.y - bounds.min.y > kLowestFaded ? context.fade * (1 - context.glow) : 0;
        // The fade grows from none at the top to full at the foot: at 0.14 and a shade of 1, the
        // foot gets 0.86.
        for (MeshVertex& added : std::span(m_mesh->vertices).subspan(first))
            added.shade = context.shade * (1 - fade * InverseLerp(bounds.max.y, bounds.min.y, added.position.y));

        Group& group = GroupFor(context, bounds);
        group.part.bounds.Include(bounds);
        const bool isSolid = m_root.materials[std::size_t(group.part.material)]->state.blend == Blend::Opaque;
        const bool casts = context.castsShadow && isSolid && bounds.max.y > kLowestCaster;
        Indices& indices = group.ListFor(casts, context.outline > 0);
        // The list may already hold other shapes, so only the run from here on may be reversed.
        // Reversing 0 1 2 3 4 5 to 5 4 3 2 1 0 flips the winding of both triangles.
        const auto start = std::ssize(indices);
        for (std::uint32_t index : form.solid.indices) indices.push_back(first + index);
        if (glm::determinant(turnNormals) < 0)  // a mirror turns the triangles inside out
            std::reverse(indices.begin() + start, indices.end());
    }

    // Held by reference, like the path, so both must outlive the builder.
    const ModelRecipe& m_root;
    const std::string& m_path;
    std::unique_ptr<Mesh> m_mesh = std::make_unique<Mesh>();
    // Being ordered, it yields the parts by material slot first, then by cell.
    std::map<std::tuple<int, int, int>, Group> m_groups;
    std::map<std::pair<const ModelShape*, float>, Form> m_forms;
};

}  // namespace

std::unique_ptr<Mesh> BuildMesh(const ModelRecipe& recipe, const std::string& path) {
    return MeshBuilder(recipe, path).Build();
}

}  // namespace engine
