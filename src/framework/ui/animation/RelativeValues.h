#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/base/Color.h"
#include "engine/base/Describe.h"

namespace VeskLib {

/// One end of an animation, perhaps relative to the property's original value. A plain vector in content is absolute.
struct Vector3Relative {
    engine::Vec3 GetValueScaled(engine::Vec3 original) const { return Relative ? original * Vector3 : Vector3; }
    engine::Vec3 GetValueAdded(engine::Vec3 original) const { return Relative ? original + Vector3 : Vector3; }
    void Read(const engine::Node& node, const engine::Reader& reader);

    engine::Vec3 Vector3{0};
    bool Relative = false;

    DESCRIBE(Vector3Relative, (), Vector3, Relative)
};

BOOST_DEFINE_ENUM_CLASS(ColorBlend, REPLACE, ADD, MULTIPLY)

/// The same for colours. A plain colour in content replaces the original.
struct ColorRelative {
    engine::Color GetValue(engine::Color original) const;
    void Read(const engine::Node& node, const engine::Reader& reader);

    engine::Color Color = engine::kWhite;
    ColorBlend BlendMode = ColorBlend::REPLACE;

    DESCRIBE(ColorRelative, (), Color, BlendMode)
};

}  // namespace VeskLib
