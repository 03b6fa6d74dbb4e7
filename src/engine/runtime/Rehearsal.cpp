/*
 * Draws models and materials tiny or without area before they are needed, so that the cost of a
 * first draw is paid early. Awake queues the known steps and hooks the camera on the same object.
 * Before that camera draws, Perform plans newly loaded assets and then runs queued steps, ordered
 * by Urgency, until its time slice is spent.
 */
#include "engine/runtime/Rehearsal.h"

#include <chrono>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/LoadedAssets.h"
#include "engine/canvas/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/ColoredCopies.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ModelQueue.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kSlice{35};

/// In view, so that it isn't culled, and too small to cost any pixels.
Mat4 Stage() {
    return glm::scale(glm::translate(Mat4(1), Vec3(0, 0, 5)), Vec3(0.001f));
}

void DrawInOwnPass(const std::function<void()>& draw) {
    RenderPass pass({}, {});
    pass.Submit({}, draw);
    pass.Execute();
}

/// In its own materials when none is given.
void DrawModel(const ModelAsset& model, Material* material, bool skinned) {
    std::vector<Material*> materials(model.Materials().begin(), model.Materials().end());
    // Only the first slot is replaced, so the model must have at least one material.
    if (material) materials[0] = material;
    RenderPass pass({}, {});
    Mesh& mesh = model.GetMesh();
    if (skinned) {
        // Every bone gets the same matrix, so the skinned mesh shrinks as one piece and the bounds
        // transformed below still fit it.
        const std::vector<Mat4> skin(model.Bones().size() + 1, Stage());
        pass.Models().AddSkinned(mesh, {materials}, skin, mesh.bounds.Transformed(Stage()));
    } else {
        pass.Models().Add(mesh, {materials}, Stage());
    }
    pass.AddBlobShadow(Vec3(Stage()[3]), 0.001f);
    pass.Execute();
}

void DrawFlat(const Material& material) {
    for (const bool ignoresDepth : {true, false}) {
        Batcher::Style style{.ignoresDepth = ignoresDepth};
        style.material = &material;
        style.texture = Atlas::Current().White().texture;
        // All four vertices are zero, so the quad is submitted but covers no pixels.
        DrawInOwnPass([&] { Batcher::Shared().AddQuads(style, std::array<Vertex2D, 4>{}); });
    }
}

void DrawCopy(const ModelAsset& model, bool posed) {
    Texture poses({3, 3}, TextureFormat::RgbaFloat);
    ColoredCopies copies;
    copies.Add(Stage(), kWhite);
    DrawInOwnPass([&] { copies.Draw(model.GetMesh(), posed ? &poses : nullptr); });
}

void DrawParticle(const Material& material, bool textured) {
    constexpr int kVectorsPerQuad = 5;
    PropertyBlock properties;
    properties.SetTexture(kMainTexture, Atlas::Current().White().texture);
    DrawInOwnPass([&] {
        material.Bind({&properties, textured ? "TEXTURED" : ""});
        // Five vectors make one quad, so this is a single instance with its data all zero.
        ModelAsset::Quad().GetMesh().OnGpu().DrawInstanced(std::array<Vec4, kVectorsPerQuad>{}, kVectorsPerQuad);
    });
}

void DrawMaterial(Material& material) {
    const Shader& shader = material.GetShader();
    // The skinned drawing of such a material isn't done here; it comes from the figure steps.
    if (shader.HasFeature("SKINNED")) return DrawModel(ModelAsset::Sphere(), &material, false);
    if (shader.Name() != "particle") return DrawFlat(material);
    for (const bool textured : {false, true}) DrawParticle(material, textured);
}

}  // namespace

void Rehearsal::Awake() {
    const auto add = [this](std::function<void()> step) { m_steps.emplace(Urgency::Fights, std::move(step)); };
    for (const bool variant : {true, false}) {
        // `figure` is read through `this` when the step runs, not when it is queued.
        add([=, this] { DrawModel(*figure, nullptr, variant); });
        add([=, this] { DrawCopy(*figure, variant); });
    }
    for (const char* shader : {"model", "particle", "ui", "line"})
        add([=] { DrawMaterial(Material::Default(shader)); });
    for (Material* material : figureMaterials) add([=, this] { DrawModel(*figure, material, true); });

    Camera::OnWillDraw().Add(this, [this](Camera& camera) {
        if (IsEnabled() && &camera.Owner() == &Owner()) Perform();
    });
}

void Rehearsal::Perform() {
    // The clock starts before planning, so planning uses up the slice too. A step is never cut
    // short: with steps of 20 ms, two run and end at 40 ms. Each is taken out of the queue before
    // it is called, so one that throws isn't repeated.
    const auto end = std::chrono::steady_clock::now() + kSlice;
    while (m_assetsPlanned < Content::LoadedAssets().size()) Plan(*Content::LoadedAssets()[m_assetsPlanned++]);
    while (!m_steps.empty() && std::chrono::steady_clock::now() < end) m_steps.extract(m_steps.begin()).mapped()();
}

// Perform passes each index of LoadedAssets once, which relies on that list growing at its end.
// Steps hold bare pointers, so an asset must live until its step has run. Models without bones and
// other kinds of asset add nothing.
void Rehearsal::Plan(Asset& asset) {
    if (auto* material = dynamic_cast<Material*>(&asset)) {
        m_steps.emplace(Urgency::Materials, [=] { DrawMaterial(*material); });
    } else if (auto* picture = dynamic_cast<ModelPicture*>(&asset)) {
        m_steps.emplace(Urgency::Pictures, [=] { picture->Upload(); });
    } else if (auto* model = dynamic_cast<ModelAsset*>(&asset); model && !model->Bones().empty()) {
        m_steps.emplace(Urgency::Figures, [=] { DrawModel(*model, nullptr, true); });
    }
}

}  // namespace engine
