/*
 * Holds a range of numbers and draws from it, with a plain number as a range of no width. Read
 * accepts either form and fails on a list of another length.
 */
#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/base/Random.h"

namespace engine {

/// A number that each particle draws evenly between two. Written `2` or `[1, 3]`.
struct Spread {
    float min = 0;
    float max = 0;

    Spread(float value = 0) : min(value), max(value) {}
    Spread(float low, float high) : min(low), max(high) {}

    // Equal bounds use up no random number.
    float Draw(Generator& random) const { return min == max ? min : random.Range(min, max); }

    void Read(const Node& node, const Reader&) {
        if (node.IsList() && node.Items().size() != 2) node.Fail("expected a number or [least, most]");
        *this = node.IsList() ? Spread(node.Items()[0].AsFloat(), node.Items()[1].AsFloat()) : Spread(node.AsFloat());
    }
};

}  // namespace engine
