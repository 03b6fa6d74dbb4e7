#pragma once

#include <memory>
#include <string>

namespace engine {

class Node;
class Object;

/// Fills a dormant object from the text of a template, in two passes: all objects and components are made, and then
/// their fields are read, so that references may point anywhere.
void ReadObject(Object& root, const Node& node);
/// A dormant object whose children are the scene's roots.
std::unique_ptr<Object> ReadScene(const std::string& path);

}  // namespace engine
