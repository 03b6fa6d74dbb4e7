#pragma once

#include <map>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/utilities/Rotate.h"

namespace engine {
class Texture;
}

namespace VeskLib {

/// One way to show a model. The preview camera stands at the origin of `m_position` and looks along +z.
struct PreviewInfo {
    engine::Vec3 m_position{0, 0, 2};
    engine::Vec3 m_startRotation{0};  // degrees
    engine::Vec3 m_rotationAxis = engine::kUp;
    float m_rotationSpeed = 0;  // degrees a second
    ERotationSpace m_rotationSpace = ERotationSpace::WORLD;
    engine::Vec3 m_rotateAroundPoint{0};  // in the object's own space
    engine::Vec3 m_lightAngle{90, 0, 0};
    engine::Color m_lightColor = engine::kWhite;
    float m_lightIntensity = 1;
    engine::Vec2 m_textureSize{128};  // pixels
    engine::Color m_backgroundColor = engine::kClear;
    bool m_hasAlpha = true;
    bool m_hasStencil = false;    // the engine's render textures always have one
    std::string m_animationName;  // these two are notes for the author
    float m_animationNormalizedTime = 0;
    float m_outlineSize = 0;  // in 128ths of the picture's width; 0 for none
    bool m_highQualityOutline = false;
    engine::Ref<engine::Texture> m_bakedTexture;  // what static images show

    DESCRIBE(PreviewInfo, (), m_position, m_startRotation, m_rotationAxis, m_rotationSpeed, m_rotationSpace,
             m_rotateAroundPoint, m_lightAngle, m_lightColor, m_lightIntensity, m_textureSize, m_backgroundColor,
             m_hasAlpha, m_hasStencil, m_animationName, m_animationNormalizedTime, m_outlineSize, m_highQualityOutline,
             m_bakedTexture)
};

using StringPreviewInfoDictionary = std::map<std::string, PreviewInfo>;

/// On the top object of a template that a `UI3DImage` can show: its set-ups by key, usually just "default".
class UI3DImagePreviewObject : public engine::Component {
public:
    const StringPreviewInfoDictionary& PreviewInfos() const { return m_previewInfos; }

private:
    StringPreviewInfoDictionary m_previewInfos;

    DESCRIBE(UI3DImagePreviewObject, (), m_previewInfos)
};

}  // namespace VeskLib
