#pragma once

#include "engine/assets/Node.h"

namespace engine {

/// For a component that is shorthand for content. Where an object's text names it, what it expands to is read in its
/// place, so references and overrides reach what it makes. The component itself is not kept.
class Blueprint {
public:
    /// From the component's fields to further keys of its object, such as `children`.
    virtual Node Expand(const Node& fields) const = 0;

protected:
    ~Blueprint() = default;
};

}  // namespace engine
