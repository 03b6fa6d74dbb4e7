/*
 * Reads a set of layers from a list and writes it back as ascending numbers, so names are not
 * kept.
 */
#include "engine/physics/LayerMask.h"

#include "engine/assets/Node.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

void LayerMask::Read(const Node& node, const Reader&) {
    bits = 0;
    for (const Node& item : node.Items()) {
        const std::int64_t layer =
            item.IsNumeric() ? item.AsInteger() : PhysicsSettings::Current().Layer(item.AsText());
        // Checked first because Of counts modulo 32: 33 would pass for layer 1.
        if (layer < 0 || layer >= kLayers) item.Fail("there is no such layer");
        bits |= Of(layer).bits;
    }
}

Node LayerMask::Write() const {
    Node list(Node::Kind::List);
    for (int layer = 0; layer < kLayers; ++layer) {
        if (Contains(layer)) list.Append(Node::Number(std::int64_t{layer}));
    }
    return list;
}

}  // namespace engine
