// The vertex stage of everything drawn by the Batcher. Textures hold premultiplied colours, and so does vColor.
#pragma blend premultiplied
#pragma depth test
#pragma cull off
#include "include/frame"

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vec4 color = aColor * _Color;
    vUv = aUv;
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
