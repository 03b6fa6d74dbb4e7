// A gradient behind everything, by the height at which the eye looks.
#include "include/blit"
#pragma depth test

uniform vec4 _TopColor = vec4(0.33, 0.62, 0.95, 1.0);
uniform vec4 _HorizonColor = vec4(0.82, 0.93, 0.98, 1.0);
uniform vec4 _BottomColor = vec4(0.7, 0.85, 0.9, 1.0);

#ifdef FRAGMENT
void main() {
    // The w of each axis is the slope of the view at the edge of the target.
    vec2 across = (vUv * 2.0 - 1.0) * vec2(uEyeRight.w, uEyeUp.w);
    float height = normalize(uEyeForward.xyz + uEyeRight.xyz * across.x + uEyeUp.xyz * across.y).y;
    vec3 far = height > 0.0 ? _TopColor.rgb : _BottomColor.rgb;
    oColor = vec4(mix(_HorizonColor.rgb, far, smoothstep(0.0, 0.55, abs(height))), 1.0);
}
#endif
