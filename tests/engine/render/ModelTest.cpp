/*
 * Builds models from short YAML texts and from shipped content, then checks the meshes, errors,
 * bones and materials that result. Inline texts mostly go through LoadModel, which registers them
 * as content and loads them back, so they take the path a model file would. Volume then reduces a
 * mesh to one number that shows both holes and wrongly turned triangles. The tests hold a TestRun
 * for their whole length, since content and spawned objects are used inside it.
 */
#include "engine/render/Model.h"

#include "engine/assets/Content.h"
#include "support/TestRun.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The path comes from a hash of the text, so equal texts share one path and a changed text, even
// by a trailing space, gets its own.
ModelAsset& LoadModel(const std::string& yaml) {
    const std::string path = fmt::format("model{}", std::hash<std::string>()(yaml));
    Content::Provide(path + ".yaml", yaml);
    return *Content::Load<ModelAsset>(path);
}

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    // For a closed surface the sum is the same from whatever apex. One off the origin matters when
    // a face is missing: a face in a plane through the apex adds nothing, so its absence would go
    // unseen.
    const Vec3 apex(3, 5, 7);
    float volume = 0;
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](std::size_t which) { return mesh.vertices[mesh.indices[at + which]].position - apex; };
        // The signed volume of the tetrahedron from apex to triangle. A triangle facing the wrong
        // way changes its sign.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
    const test::TestRun run;
    // Volumes are worked out by hand. The taper narrows one axis to nothing, leaving a wedge of
    // half of 8; mirroring over two axes makes four unit boxes; the negative scale still has to
    // give +2, so its winding must be turned back. The capsule is 4 high in all: 2π of cylinder
    // plus 4π/3 of caps. The torus's 8.86 is below the smooth 9.87, as a tube of eight sides would
    // be. The extrusion is a U of area 5, with a needless point on its base.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.2", 7.56f},
        {"box: 2, taper: [0, 1]", 4},
        {"box: 1, at: 2, mirror: xz", 4},
        {"box: 1, scale: [-2, 1, 1], flat: true, rough: 0.005", 2},
        {"cylinder: [1, 2], sides: 48", 2 * kPi},
        {"rod: 1, from: 0, to: [3, 0, 4], sides: 48", 5 * kPi},
        {"cone: [1, 3], sides: 48", kPi},
        {"sphere: [1, 2, 3], sides: 48", 8 * kPi},
        {"capsule: [1, 4], sides: 48", kPi * 10 / 3},
        {"torus: [2, 0.5], sides: 48", 8.86f},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0], [1.5, 0]], depth: 2", 10},
    };
    for (const auto& [shape, volume] : cases) {
        // The tripled braces print one literal pair around the shape. The 2% leaves room for 48
        // flat sides, which cost a circle about 0.3% of its area.
        EXPECT_NEAR(Volume(LoadModel(fmt::format("shapes: [{{{}}}]", shape)).GetMesh()), volume, volume * 0.02f)
            << shape;
    }
}

TEST(Model, EveryShippedModelHasTriangles) {
    const test::TestRun run;
    for (const std::string& file : Content::List("models")) {
        const Node& document = Content::Document(file);
        std::vector<std::string> paths{file};
        // A file with neither key at its top is taken as a collection, and its entries that have
        // shapes are loaded as file:key.
        if (!document.Find("shapes") && !document.Find("base")) {
            paths.clear();
            for (const Node& entry : document.Entries()) {
                if (entry.Find("shapes")) paths.push_back(file + ":" + entry.Key());
            }
        }
        for (const std::string& path : paths)
            EXPECT_FALSE(Content::Load<ModelAsset>(path)->GetMesh().indices.empty()) << path;
    }
}

TEST(Model, MistakesNameTheirLine) {
    const test::TestRun run;
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, sphere: 1}", "exactly one kind"},
        {"{shapes: [{box: 1, color: wod}]}", "palette"},
        {"{box: 1, bone: Tail}", "no such bone"},
        {"{box: 1, mirror: w}", "axes"},
        {"{extrude: [[0, 0], [1, 1]]}", "too few"},
        {"{model: models/dummy, palette: {fur: red}}", "no such colour"},
        {"{box: 1, material: {_Glos: 1}}", "no such property"},
        {"{box: 1, material: {features: [SHINY]}}", "no such feature"},
        {"{box: 1, material: {shader: nothing}}", "no such shader"},
    };
    for (const auto& [shape, problem] : cases) {
        // The shape stands on the second line, which is why each message must contain ":2".
        const std::string yaml = fmt::format("shapes:\n  - {}", shape);
        EXPECT_THAT([&] { LoadModel(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":2"), HasSubstr(problem))));
    }
    // The text has to name its own path, so it cannot go through LoadModel, whose path depends on
    // the text.
    Content::Provide("loop.yaml", "shapes: [{model: loop}]");
    EXPECT_THROW(Content::Load<ModelAsset>("loop")->GetMesh(), ContentError);
}

TEST(Model, ScatterKeepsItsDistancesAndRepeatsItself) {
    const test::TestRun run;
    const std::string yaml =
        "shapes: [{plane: 0.01, at: [10, 0, 0], scatter: {count: 40, area: 20, spacing: 1.5, clear: [[10, 0, 6, "
        "20]]}}]";
    const std::vector<MeshVertex>& vertices = LoadModel(yaml).GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 40u * 4);
    for (std::size_t a = 0; a < vertices.size(); a += 4) {
        // Allows 2.99 to 10.01 from the centre: outside the cleared strip, 3 to either side of x =
        // 10, and inside the area, 10 to either side. The 0.01 covers a corner's offset from its
        // plane's centre.
        EXPECT_NEAR(std::abs(vertices[a].position.x - 10), 6.5f, 3.51f);
        for (std::size_t b = 0; b < a; b += 4) EXPECT_GE(Distance(vertices[a].position, vertices[b].position), 1.499f);
    }
    // The added space gives a second path, so the scatter is worked out again instead of the first
    // mesh being compared with itself.
    EXPECT_EQ(LoadModel(yaml + " ").GetMesh().vertices.back().position, vertices.back().position);
}

TEST(Model, AdoptsAndMakesBonesAndFollowsThem) {
    test::TestRun run;
    Object& figure = run.Spawn("{Model: {asset: models/dummy}, children: [{name: ArmL, children: [{name: Torch}]}]}");
    const Ref<Model> model = figure.GetComponent<Model>();
    ASSERT_TRUE(figure.Find("Hips/ArmL/Torch"));
    EXPECT_LT(Distance(figure.Find("Hips/ArmL")->Position(), {-0.42f, 1.05f, 0}), 1e-5f);

    // Height 50 sets the arm's points apart from the rest of the figure, so the filter at 40 keeps
    // just what follows this bone.
    figure.Find("Hips/ArmL")->SetPosition({-0.42f, 50, 0});
    model->SetAsset(&LoadModel("{base: models/dummy, shapes: [{model: models/dummy}]}"));
    std::vector<Vec3> raised = model->WorldPoints();
    std::erase_if(raised, [](Vec3 point) { return point.y < 40; });
    EXPECT_EQ(raised.size(), 24u) << "the mirrored arm alone, still posed after the swap";
    EXPECT_TRUE(std::ranges::all_of(raised, [](Vec3 point) { return point.x < 0; }));
}

TEST(Model, OwnMaterialsLeaveTheSharedOnesAlone) {
    test::TestRun run;
    const Ref<Model> model =
        run.Spawn("Model: {asset: {shapes: [{box: 1}, {box: 1, material: 'materials/common:gold'}]}}")
            .GetComponent<Model>();
    Material& gold = *Content::Load<Material>("materials/common:gold");
    ASSERT_EQ(&model->SharedMaterial(1), &gold);

    model->OwnMaterial(1).SetFloat("_Gloss", 0.25f);
    // Putting the slot's own material back into it must not lose the changed gloss; null later
    // restores the asset's material.
    model->SetMaterial(&model->OwnMaterial(1), 1);
    EXPECT_EQ(model->SharedMaterial(1).GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(gold.GetFloat("_Gloss"), 1);
    EXPECT_EQ(gold.GetFloat("_OutlineScale"), 1) << "the shader's default";

    model->SetMaterial(nullptr, 1);
    EXPECT_EQ(&model->SharedMaterial(1), &gold);
    EXPECT_THROW(model->SharedMaterial(2), std::out_of_range);
}

}  // namespace
}  // namespace engine
