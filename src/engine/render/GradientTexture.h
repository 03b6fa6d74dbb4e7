#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Texture.h"

namespace engine {

/// A strip 64 pixels long in which pixel i is the gradient at i / 64.
class GradientTexture : public Texture {
public:
    static constexpr int kLength = 64;

    explicit GradientTexture(Gradient colors = {}) : Texture({kLength, 1}), m_gradient(std::move(colors)) {}

private:
    void Generate() override;

    Gradient m_gradient;

    DESCRIBE(GradientTexture, (Texture), m_gradient)
};

}  // namespace engine
