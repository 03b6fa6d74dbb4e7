// A round opening in the middle of the screen, which closes as _Progress goes from 0 to 1.
#include "include/flat"

uniform float _Progress = 0.0;

#ifdef FRAGMENT
void main() {
    float pixels = length((vUv - 0.5) * uViewport.xy);
    float rimWidth = 0.014 * uViewport.y;
    // The opening starts beyond the corners and ends a rim's width past shut.
    float radius = mix(0.5 * length(uViewport.xy) + 1.0, -rimWidth - 1.0, _Progress);
    float rim = 1.0 - smoothstep(rimWidth - 1.0, rimWidth + 1.0, pixels - radius);
    oColor = mix(vColor, vec4(vColor.a), 0.25 * rim) * smoothstep(-1.0, 1.0, pixels - radius);
}
#endif
