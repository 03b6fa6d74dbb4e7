// A module's card: its picture over turning rays in the colour of its rarity, in a frame that a glint crosses.
#include "include/mesh"

uniform vec4 _CardColor = vec4(0.3, 0.65, 1.0, 1.0);
uniform vec4 _FrameColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _UnscaledTime = 0.0;
uniform sampler2D _Icon;

varying vec2 vAt; // on the face that is seen, from its middle

#ifdef VERTEX
void main() {
    vAt = aPosition.xy * vec2(aPosition.z > 0.0 ? -1.0 : 1.0, 1.0);
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * ToWorld(), 1.0);
}
#else
void main() {
    float rays = smoothstep(-0.15, 0.15, sin(atan(vAt.y, vAt.x) * 8.0 + _UnscaledTime * 1.5));
    vec3 color = _CardColor.rgb * (0.8 + 0.12 * rays) + 0.5 * smoothstep(1.9, 0.0, length(vAt));

    float edge = length(max(abs(vAt) - vec2(1.1, 1.5), 0.0));
    color = mix(color, _CardColor.rgb * 0.4, smoothstep(0.17, 0.19, edge));
    color = mix(color, _FrameColor.rgb, smoothstep(0.24, 0.26, edge));
    color = mix(color, vec3(0.14, 0.1, 0.22), smoothstep(0.43, 0.45, edge));

    vec2 uv = vAt / 2.9 + 0.5;
    vec4 icon = texture(_Icon, uv) * float(uv == clamp(uv, 0.0, 1.0));
    color = color * (1.0 - icon.a) + icon.rgb;

    float glint = vAt.x + vAt.y + 5.0 - mod(_UnscaledTime * 7.0, 20.0);
    oColor = vec4(color + 0.35 * smoothstep(0.6, 0.3, abs(glint)), 1.0);
}
#endif
