// A graphic that glows once, and is then crossed by a slanted bar of light. Each percent runs from 0 to 1.
#include "include/flat"

uniform float _OverallShinePercent;
uniform float _ShineBarPercent;
uniform vec4 _Rect;

#ifdef FRAGMENT
const float kSlant = 0.35;
const float kBarWidth = 0.13;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    vec2 place = (gl_FragCoord.xy - _Rect.xy) / _Rect.zw;
    float across = place.x - kSlant * (place.y - 0.5) * _Rect.w / _Rect.z;
    float centre = mix(-0.5, 1.5, _ShineBarPercent);
    float bar = 1.0 - smoothstep(0.7, 1.0, abs(across - centre) / kBarWidth);
    float light = max(0.3 * sin(3.14159 * _OverallShinePercent), _ShineBarPercent > 0.0 ? 0.6 * bar : 0.0);
    // Dark outlines stay dark.
    float brightness = max(color.r, max(color.g, color.b));
    oColor = vec4(mix(color.rgb, vec3(color.a), light * brightness), color.a);
}
#endif
