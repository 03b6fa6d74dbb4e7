// The material of nearly everything solid. docs/content/materials.md lists its properties and features.
#include "include/mesh"
#include "include/toon"
#include "include/noise"

uniform vec4 _Tint = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _OutlineColor = vec4(0.11, 0.07, 0.15, 1.0);
uniform float _OutlineScale = 1.0;
uniform float _Glow = 0.0;
uniform float _Gloss = 0.0;
uniform float _Rim = 0.0;
uniform float _LastDamageTime = -100.0;
uniform vec4 _FlashColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _FreezePercent = 0.0;
uniform vec4 _FreezeColor = vec4(0.55, 0.87, 1.0, 1.0);
uniform float _ReplacePercent = 0.0;
uniform vec4 _ReplaceColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _RecolorDark = vec4(0.75, 0.4, 0.05, 1.0);
uniform vec4 _RecolorLight = vec4(1.0, 0.9, 0.35, 1.0);
uniform float _Dissolve = 0.0;
uniform vec4 _DissolveColor = vec4(1.0, 0.6, 0.15, 1.0);
uniform float _DespawnFactor = 0.0;
uniform vec4 _PatternColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _PatternScale = 4.0;
uniform float _PatternSpeed = 0.0;
uniform float _UnscaledTime = 0.0;
uniform sampler2D _MainTex;

#if defined(STRIPES) || defined(BLOTCHES) || defined(SPARKLES) || defined(RAINBOW) || defined(FADE)
#define PATTERN
#endif

varying vec4 vColor;
varying vec3 vNormal;
varying vec3 vToEye;
varying vec4 vCover;   // a colour laid over the lit surface, premultiplied
varying vec4 vSurface; // glow, gloss, fog depth, 1 on the main colour
varying vec3 vLocal;
varying vec2 vUv;
#ifdef DISSOLVE
varying float vDissolve;
#endif

#ifdef VERTEX
vec4 Over(vec4 below, vec3 color, float amount) {
    return mix(below, vec4(color, 1.0), clamp(amount, 0.0, 1.0));
}

void main() {
    mat3x4 toWorld = ToWorld();
    vec4 color = VertexColor();
    float brightness = dot(color.rgb, vec3(0.35, 0.5, 0.15));
#ifdef RECOLOR
    color.rgb = mix(_RecolorDark.rgb, _RecolorLight.rgb, smoothstep(0.05, 0.65, brightness));
#endif
    color.rgb = mix(color.rgb, _FreezeColor.rgb * (0.85 + 0.35 * brightness), 0.85 * clamp(_FreezePercent, 0.0, 1.0));
    vColor = color * _Tint;
    vCover = Over(vec4(0.0), _ReplaceColor.rgb, _ReplacePercent);

#ifdef OUTLINE
    vec3 world = vec4(aPosition + aOutline * _OutlineScale, 1.0) * toWorld;
    vColor.rgb = Inked(vColor.rgb, _OutlineColor.rgb);
#else
    vec3 world = vec4(aPosition, 1.0) * toWorld;
    vCover = Over(vCover, _FlashColor.rgb, 0.85 * HitFlash(_LastDamageTime));
#endif
    vNormal = WorldNormal(toWorld);
    vToEye = ToEye(world);
    vSurface = vec4(max(aSurface.z, _Glow), max(aSurface.w, _Gloss), FogDepth(world), float(aSurface.x == kMainEntry));
    vLocal = aPosition;
    vUv = aUv;
#ifdef DISSOLVE
    vDissolve = _Dissolve + aInstance.z;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else

vec3 Patterned(vec3 color) {
    vec3 at = vLocal * _PatternScale;
    float drift = _UnscaledTime * _PatternSpeed;
#ifdef FADE
    color = mix(color, _PatternColor.rgb, smoothstep(0.15, 0.85, at.y));
#endif
#ifdef RAINBOW
    color = 0.62 + 0.42 * cos(6.2832 * (at.y + 0.3 * at.x - drift + vec3(0.0, 0.67, 0.33)));
#endif
#ifdef STRIPES
    color = mix(color, _PatternColor.rgb, smoothstep(0.22, 0.28, abs(fract(at.y + 0.4 * at.x - drift) - 0.5)));
#endif
#ifdef BLOTCHES
    color = mix(color, _PatternColor.rgb, smoothstep(0.52, 0.58, Noise(at - vec3(0.0, drift, 0.0))));
#endif
#ifdef SPARKLES
    vec2 sky = (at.xy + at.z * 0.5) * 2.0 + drift;
    color += step(0.6, Hash(floor(sky))) * (1.0 - smoothstep(0.1, 0.22, length(fract(sky) - 0.5)));
#endif
    return color;
}

void main() {
    vec4 color = vColor;
    vec4 cover = vCover;
#ifdef DISSOLVE
    float left = Noise(vLocal * 7.0) * 0.86 + 0.13 - vDissolve;
#ifdef OUTLINE
    left -= step(0.08, vDissolve); // the outline would show through the holes
#endif
    if (left < 0.0)
        discard;
    cover = mix(cover, vec4(_DissolveColor.rgb, 1.0), step(left, 0.12) * _DissolveColor.a);
#endif

#ifndef OUTLINE
#ifdef PATTERN
    color.rgb = mix(color.rgb, Patterned(color.rgb), vSurface.w);
#endif
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 normal = normalize(vNormal);
#ifdef BUBBLE
    float edge = 1.0 - abs(dot(normal, vToEye));
    color.a *= (0.18 + 1.6 * edge * edge) * (1.0 - _DespawnFactor);
    color.rgb += edge * edge * 0.5;
#endif
#ifndef UNLIT
    vec3 lit = Lit(color.rgb, normal) + Sheen(color.rgb, normal, vToEye, _Rim, vSurface.y);
    color.rgb = mix(lit, color.rgb * 1.08 + 0.04, vSurface.x);
#endif
#endif

    color.rgb = color.rgb * (1.0 - cover.a) + cover.rgb;
#if defined(OPAQUE)
    oColor = vec4(Fogged(color.rgb, vSurface.z), 1.0);
#elif defined(ADDITIVE)
    oColor = vec4(color.rgb, color.a * (1.0 - FogAmount(vSurface.z)));
#else
    oColor = vec4(Fogged(color.rgb, vSurface.z), color.a);
#endif
}
#endif
