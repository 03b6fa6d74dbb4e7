// Slanted stripes of the graphic's colour that drift sideways. `TranslateUIUV` winds the clock.
#include "include/flat"

uniform float _UnscaledTime;
uniform vec4 _Rect;

#ifdef FRAGMENT
const float kStripesInHeight = 11.0;
const float kStripesPerSecond = 0.12;

void main() {
    vec2 place = (gl_FragCoord.xy - _Rect.xy) / _Rect.w;
    float wave = abs(fract((place.x - place.y) * kStripesInHeight - _UnscaledTime * kStripesPerSecond) - 0.5);
    oColor = vColor * smoothstep(0.24, 0.26, wave);
}
#endif
