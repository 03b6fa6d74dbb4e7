// The vertex stage of shaders that fill the whole target.
#pragma depth off
#pragma cull off
#include "include/frame"

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec2 aCorner;

void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
#endif
