/*
 * Resolves a colour end against the original, and reads both kinds of relative value from either a
 * map of fields or a bare value.
 */
#include "framework/ui/animation/RelativeValues.h"

#include "engine/assets/Reflect.h"

namespace VeskLib {

void Vector3Relative::Read(const engine::Node& node, const engine::Reader& reader) {
    // A bare vector also clears Relative, so 0.5 for a scale's m_to means 0.5 itself, not half the
    // original.
    if (node.IsMap()) return engine::ReadFields(*this, node, reader);
    *this = {engine::ReadValue<engine::Vec3>(node), false};
}

engine::Color ColorRelative::GetValue(engine::Color original) const {
    // With an original of 0.5 and a Color of 0.4, the three modes give 0.4, 0.9 and 0.2.
    switch (BlendMode) {
        case ColorBlend::REPLACE: return Color;
        case ColorBlend::ADD: return original + Color;
        case ColorBlend::MULTIPLY: return original * Color;
    }
    throw std::out_of_range("BlendMode");
}

void ColorRelative::Read(const engine::Node& node, const engine::Reader& reader) {
    if (node.IsMap()) return engine::ReadFields(*this, node, reader);
    *this = {engine::ReadValue<engine::Color>(node), ColorBlend::REPLACE};
}

}  // namespace VeskLib
