// A cover that rises from the bottom of the screen as _Progress goes from 0 to 1. The mask shapes its edge: the darker
// a point, the sooner it is covered.
#include "include/flat"

uniform float _Progress = 0.0;
uniform sampler2D _MaskTexture;

#ifdef FRAGMENT
const float kMaskShare = 0.12; // of the whole movement, between the mask's black and its white
const float kRim = 0.012;

void main() {
    float due = mix(vUv.y, texture(_MaskTexture, vUv).r, kMaskShare);
    float pixel = uViewport.w * 1.5;
    float depth = mix(-pixel, 1.0 + kRim + pixel, _Progress) - due;
    float rim = 1.0 - smoothstep(kRim - pixel, kRim + pixel, depth);
    oColor = mix(vColor, vec4(vColor.a), 0.25 * rim) * smoothstep(-pixel, pixel, depth);
}
#endif
