// Lines, trails and beams: u runs along the line and v across it. Soft at the edges, with an optional white core.
#include "include/flat"

uniform float _Softness = 0.5; // the share of the width that fades out
uniform float _Core = 0.0;     // the share of the width that is white
uniform float _Ripple = 0.0;   // how much the width pulses along the line
uniform float _Scroll = 0.0;   // moves the ripples and the texture along the line
uniform float _Additive = 0.0; // 0 covers what is behind, 1 only adds light

#ifdef FRAGMENT
void main() {
    float along = vUv.x - _Scroll;
    float ripple = 0.5 + 0.3 * sin(along * 6.2832) + 0.2 * sin(along * 15.1);
    float across = abs(vUv.y * 2.0 - 1.0) / (1.0 - _Ripple * ripple);
    vec4 color = vColor * texture(_MainTex, vec2(along, vUv.y));
    color.rgb = mix(color.rgb, color.aaa, 1.0 - smoothstep(_Core * 0.5 - 0.002, _Core - 0.001, across));
    oColor = vec4(color.rgb, color.a * (1.0 - _Additive)) * (1.0 - smoothstep(0.999 - _Softness, 1.0, across));
}
#endif
