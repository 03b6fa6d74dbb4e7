// Copies a picture and draws a line round its silhouette, looking for it in DIRECTIONS directions.
#include "include/blit"

uniform float _OutlineSize = 1.0; // pixels
uniform vec4 _OutlineColor = vec4(0.11, 0.07, 0.15, 1.0);

#ifdef FRAGMENT
void main() {
    vec2 reach = _OutlineSize / vec2(textureSize(_MainTex, 0));
    float near = 0.0;
    for (int i = 0; i < DIRECTIONS; ++i) {
        float angle = 6.2832 * float(i) / float(DIRECTIONS);
        vec2 offset = vec2(cos(angle), sin(angle)) * reach;
        near = max(near, max(texture(_MainTex, vUv + offset).a, texture(_MainTex, vUv + offset * 0.5).a));
    }
    vec4 picture = texture(_MainTex, vUv);
    oColor = picture + vec4(_OutlineColor.rgb, 1.0) * (_OutlineColor.a * near * (1.0 - picture.a));
}
#endif
