#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/canvas/ClipPlanes.h"

namespace engine {

class Canvas;
class Graphic;
class Object;

/// An object that shows or catches touches, with all that its ancestors do to it.
struct SheetElement {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Rect rect;
    Mat4 matrix{1};  // to the world
    Color tint = kWhite;
    std::shared_ptr<const ClipPlanes> clip;  // in the world
    bool shown = true;
    bool touchable = false;
};

/// The part of a canvas that shares one sorting order, flattened back to front. Drawing and hit testing both read
/// sheets, so they cannot disagree. A sheet is good until the scene next changes.
struct Sheet {
    Canvas* root = nullptr;
    int order = 0;
    std::vector<SheetElement> elements;
};

/// The sheets of outermost canvases, back to front: world canvases first.
std::vector<Sheet> SheetsOf(std::span<Canvas* const> roots);

}  // namespace engine
