#pragma once

namespace VeskLib {

/// An overlay of the immediate-mode GUI. Its class is also an `engine::Tracked`, as every component is.
class IImmediateGUIHandler {
public:
    virtual ~IImmediateGUIHandler() = default;

    virtual bool ShouldShow() = 0;
    /// Called once a frame while ShouldShow holds.
    virtual void DrawGUINoAlloc() = 0;
};

}  // namespace VeskLib
