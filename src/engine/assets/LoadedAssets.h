#pragma once

#include <memory>
#include <span>

namespace engine {

class Asset;

namespace Content {

/// Every asset of the run so far, oldest first. The view is good until the next one is made.
std::span<const std::unique_ptr<Asset>> LoadedAssets();

}  // namespace Content
}  // namespace engine
