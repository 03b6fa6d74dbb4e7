#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/preview/UI3DImagePreviewObject.h"

namespace game {

/// The still picture of a template that can be previewed.
inline engine::Ref<engine::Texture> BakedPreviewOf(const engine::Object& model) {
    return model.GetComponent<VeskLib::UI3DImagePreviewObject>()->PreviewInfos().at("default").m_bakedTexture;
}

}  // namespace game
