/*
 * Stores a value together with its type as a map of one entry, such as "int" with 5. Write takes
 * the name at the variant's index, and Read finds the index from the name, so both depend on the
 * table's order.
 */
#include "framework/parameters/ParameterValue.h"

#include <boost/mp11/algorithm.hpp>

#include "engine/assets/Reflect.h"

namespace VeskLib {
namespace {

/// In the order of the variant's alternatives. Saves hold these names.
constexpr std::array<std::string_view, std::variant_size_v<ParameterVariant>> kTypeNames{
    "float", "int", "bool", "string", "Color", "Vec2", "Vec3", "Vec2Int", "Vec3Int", "int[]", "float[]", "string[]"};

}  // namespace

std::string_view ParameterValue::TypeName() const {
    return kTypeNames[index()];
}

void ParameterValue::Read(const engine::Node& node, const engine::Reader& reader) {
    if (node.Entries().size() != 1) node.Fail("expected one type and its value");
    const engine::Node& entry = node.Entries().front();
    // An unknown name gives the table's size.
    const auto type = static_cast<std::size_t>(std::ranges::find(kTypeNames, entry.Key()) - kTypeNames.begin());
    if (type == kTypeNames.size()) entry.Fail("no parameter has this type");
    // Turns the run-time index into the compile-time constant that emplace needs. It requires an
    // index below the count, hence the check before it.
    boost::mp11::mp_with_index<kTypeNames.size()>(
        type, [&](auto index) { engine::ReadValue(emplace<index()>(), entry, reader); });
}

engine::Node ParameterValue::Write() const {
    engine::Node node(engine::Node::Kind::Map);
    node.Set(std::string(TypeName()), std::visit([](const auto& value) { return engine::WriteValue(value); }, *this));
    return node;
}

}  // namespace VeskLib
