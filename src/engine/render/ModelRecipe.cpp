/*
 * Reads a model's description into a recipe and rejects what can't be built. Read fills the plain
 * fields first, then the bones, and only then checks the shapes, because they refer to palette
 * names and bones. Last it lists the materials that the shapes and their included models need.
 * Errors are reported through the node at fault.
 */
#include "engine/render/ModelRecipe.h"

#include "engine/assets/Reflect.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr std::string_view kKinds[] = {"box",   "sphere",  "dome",  "cylinder", "cone", "capsule",
                                       "torus", "ring",    "quad",  "plane",    "disc", "rod",
                                       "lathe", "extrude", "model", "shapes",   "oneOf"};

void AddBone(ModelRecipe& recipe, const Node& node, std::string name, const std::string& parentName, Vec3 position) {
    const int parent = recipe.FindBone(parentName);
    // Looking the parent up before the new bone is added ensures that its index is smaller, which
    // lets users of the list go through it once from front to back.
    if (parent < 0 && !parentName.empty()) node.Fail("a bone's parent must be listed before it");
    if (recipe.FindBone(name) >= 0) node.Fail("there are two bones named " + name);
    if (recipe.bones.size() == ModelAsset::kMaxBones) node.Fail("there are too many bones");
    const Vec3 origin = parent < 0 ? kZero : recipe.bones[std::size_t(parent)].position;
    // At rest no bone is turned, so a plain difference gives the local position: a bone at (0.2,
    // 1.5, 0) under one at (0, 1, 0) gets (0.2, 0.5, 0).
    recipe.bones.push_back({std::move(name), parent, position, position - origin});
}

void ReadBones(ModelRecipe& recipe, const Node& list) {
    recipe.bones.clear();
    for (const Node& node : list.Items()) {
        node.AllowOnly({"name", "parent", "at", "mirror"});
        const std::string& name = node.At("name").AsText();
        const std::string parent = node.Find("parent") ? node.At("parent").AsText() : "";
        const Vec3 position = node.Find("at") ? ReadValue<Vec3>(node.At("at")) : kZero;
        AddBone(recipe, node, name, parent, position);
        if (const Node* mirror = node.Find("mirror")) {
            if (mirror->AsText() != "x") mirror->Fail("bones are mirrored in x only");
            // LeftHand at (0.4, 1, 0) under LeftArm also gives RightHand at (-0.4, 1, 0) under
            // RightArm, which must be there by now. A parent without a side, such as Spine, serves
            // both. A mirrored bone needs a side in its own name, or the copy fails as a
            // duplicate.
            AddBone(recipe, node, MirroredName(name), MirroredName(parent), position * Vec3(-1, 1, 1));
        }
    }
}

void ReadShadow(ModelRecipe& recipe, const Node& node) {
    using enum ModelRecipe::Shadow;
    // Words leave the radius at 0, which turns the blob off.
    recipe.blobRadius = node.IsNumeric() ? node.AsFloat() : 0;
    if (!node.IsNumeric() && node.AsText() != "cast" && node.AsText() != "none")
        node.Fail("expected cast, none or the radius of a blob");
    recipe.shadow = node.IsNumeric() ? Blob : node.AsText() == "cast" ? Cast : None;
}

void CheckColor(const ModelRecipe& recipe, const Node& node) {
    if (!recipe.palette.contains(node.AsText()) && !Color::Parse(node.AsText()))
        node.Fail("this is neither a colour nor a name in the palette");
}

void CheckShape(const ModelRecipe& recipe, const ModelShape& shape, const Node& node) {
    // Counts which of the known kinds appear as keys: none, or two such as box and sphere, is an
    // error.
    if (std::ranges::count_if(kKinds, [&](std::string_view kind) { return node.Find(kind); }) != 1)
        node.Fail("a shape must be of exactly one kind");
    if ((node.Find("lathe") && shape.lathe.size() < 2) || (node.Find("extrude") && shape.extrude.size() < 3))
        node.Fail("there are too few points");
    if (shape.rod && shape.from == shape.to) node.Fail("a rod needs two different ends, from and to");
    if (shape.mirror.find_first_not_of("xyz") != std::string::npos)
        node.At("mirror").Fail("expected axes, such as x or xz");
    if (!shape.bone.empty() && recipe.FindBone(shape.bone) < 0) node.At("bone").Fail("there is no such bone");
    if (!shape.color.empty()) CheckColor(recipe, node.At("color"));
    for (const auto& entry : shape.palette) {
        // The key must name a colour of the included model, while its value is looked up in the
        // palette of the including one.
        const Node& value = node.At("palette").At(entry.first);
        if (!shape.model || !shape.model->Recipe().palette.contains(entry.first))
            value.Fail("the included model has no such colour");
        CheckColor(recipe, value);
    }
    // Nested shapes are checked in step with their nodes, item by item, so that an error points to
    // the right one. An empty list never asks for its key, which may be absent.
    for (const auto& [key, children] : {std::pair("shapes", &shape.shapes), std::pair("oneOf", &shape.oneOf)})
        for (std::size_t index = 0; index < children->size(); ++index)
            CheckShape(recipe, (*children)[index], node.At(key).Items()[index]);
}

void ListMaterials(std::vector<Ref<Material>>& materials, const std::vector<ModelShape>& shapes) {
    const auto add = [&](Ref<Material> material) {
        // Skips null and repeats, so each material keeps the index where it was first met.
        if (material && std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    };
    for (const ModelShape& shape : shapes) {
        add(shape.material);
        if (shape.model) {
            const ModelRecipe& included = shape.model->Recipe();
            if (!shape.material) add(included.material);
            // Index 0 holds the included model's own material or the default in its place, and the
            // line above has dealt with the former. An included list of default and glass, with no
            // material of its own, thus adds only glass.
            for (std::size_t index = 1; index < included.materials.size(); ++index) add(included.materials[index]);
        }
        ListMaterials(materials, shape.shapes);
        ListMaterials(materials, shape.oneOf);
    }
}

}  // namespace

void Angles::Read(const Node& node, const Reader&) {
    // A single number turns about y: 90 becomes (0, 90, 0).
    degrees = node.IsScalar() ? Vec3(0, node.AsFloat(), 0) : ReadValue<Vec3>(node);
}

void ModelRecipe::Read(const Node& node, const Reader& reader) {
    node.AllowOnly({"palette", "bones", "shapes", "material", "outline", "detail", "shadow"});
    const auto read = [&](std::string_view key, auto& field) {
        // A key that is absent leaves its field as it was.
        if (const Node* value = node.Find(key)) ReadValue(field, *value, reader);
    };
    read("palette", palette);
    read("material", material);
    read("outline", outline);
    read("detail", detail);
    read("shapes", shapes);
    if (const Node* value = node.Find("shadow")) ReadShadow(*this, *value);
    if (const Node* list = node.Find("bones")) ReadBones(*this, *list);
    if (const Node* list = node.Find("shapes"))
        for (std::size_t index = 0; index < shapes.size(); ++index)
            CheckShape(*this, shapes[index], list->Items()[index]);

    // Starting a new list drops that of an earlier read and puts a material at index 0 even when
    // none is named.
    materials = {material ? material : Ref(&Material::Default())};
    ListMaterials(materials, shapes);
}

int ModelRecipe::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found != bones.end() ? int(found - bones.begin()) : -1;
}

std::string MirroredName(std::string name) {
    // Returns at the first match; otherwise the second round would turn the new Right back into
    // Left. LeftHand becomes RightHand.
    for (const auto& [side, other] :
         {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}})
        if (const std::size_t at = name.find(side); at != std::string::npos)
            return name.replace(at, side.size(), other);
    // Without either word a final capital decides: ArmL becomes ArmR. Other names, and the empty
    // one of a bone without a parent, come back unchanged.
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace engine
