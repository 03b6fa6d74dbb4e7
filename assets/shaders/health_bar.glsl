// A rounded bar on a quad, filled to _Progress times the value of its instance.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "include/mesh"

uniform float _Progress = 1.0;
uniform float _TickCount = 0.0;
uniform vec4 _LowLifeColor = vec4(1.0, 0.25, 0.2, 1.0);
uniform vec4 _HighLifeColor = vec4(0.4, 0.92, 0.25, 1.0);
uniform vec4 _BackColor = vec4(0.13, 0.09, 0.18, 0.92);

varying vec2 vAt;  // from the middle of the bar, in heights
varying vec2 vBar; // length in heights, progress

#ifdef VERTEX
void main() {
    mat3x4 toWorld = ToWorld();
    vec2 size = abs(aPosition.xy) * vec2(length(vec4(1, 0, 0, 0) * toWorld), length(vec4(0, 1, 0, 0) * toWorld));
    vBar = vec2(size.x / max(size.y, 1e-6), clamp(_Progress * aInstance.x, 0.0, 1.0));
    vAt = (aUv - 0.5) * vec2(vBar.x, 1.0);
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * toWorld, 1.0);
}
#else
void main() {
    const float kBorder = 0.17;
    float pixel = max(fwidth(vAt.y), 1e-4);
    float inside = 0.5 - length(vec2(max(abs(vAt.x) - vBar.x * 0.5 + 0.5, 0.0), vAt.y));
    float span = vBar.x - 2.0 * kBorder;
    float along = vAt.x / span + 0.5;
    float filled = clamp((inside - kBorder) / pixel + 0.5, 0.0, 1.0) * clamp((vBar.y - along) * span / pixel, 0.0, 1.0);
    const float kNarrowestSegment = 0.24; // any more ticks would blacken the bar
    if (_TickCount > 1.5 && span / _TickCount > kNarrowestSegment) {
        float nearestTick = clamp(round(along * _TickCount), 1.0, _TickCount - 1.0) / _TickCount;
        filled *= clamp((abs(along - nearestTick) * span - 0.05) / pixel + 0.5, 0.0, 1.0);
    }
    vec3 life = mix(_LowLifeColor.rgb, _HighLifeColor.rgb, smoothstep(0.2, 0.7, vBar.y)) + 0.16 * step(0.06, vAt.y);
    oColor = mix(_BackColor, vec4(life, 1.0), filled);
    oColor.a *= clamp(inside / pixel, 0.0, 1.0);
}
#endif
