// A disc that fills clockwise from the top, for an image without a sprite. The image's alpha is the share filled.
#include "include/flat"

uniform vec4 _FillColor = vec4(0.42, 0.86, 0.24, 1.0);

#ifdef FRAGMENT
void main() {
    vec2 at = vUv * 2.0 - 1.0;
    float turn = fract(atan(at.x, at.y) / 6.2831853);
    oColor = _FillColor * step(turn, vColor.a) * (1.0 - smoothstep(0.97, 1.0, length(at)));
}
#endif
