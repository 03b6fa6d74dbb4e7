#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

/// The tappable things on the screen, by name. A name is an object's own ("Buy"), with any of its ancestors before it
/// ("Shop/Buy", "Shop/Card3/Buy"). Of several that a finger can reach it means the first drawn; "Buy#2" is the second.
namespace playtest {

/// A name for everything that a tap would reach and that would answer it, in the order they are drawn.
std::vector<std::string> TappableElements();

/// Whether a tap would reach the element, and it would answer.
bool CanTap(const std::string& name);

/// The object of an element that a tap would reach; otherwise none.
engine::Ref<engine::Object> ObjectOfElement(const std::string& name);

/// Where to touch it, in pixels. Throws Failure, saying what is in the way or what there is instead.
engine::Vec2 PointOfElement(const std::string& name);

}  // namespace playtest
