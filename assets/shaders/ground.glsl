// Wide, calm surfaces. The pattern is laid out in world space, so neighbouring pieces join without a seam.
#include "include/mesh"
#include "include/toon"
#include "include/noise"

uniform float _PatternScale = 1.0;
uniform float _Contrast = 1.0;
uniform vec4 _PatternColor = vec4(1.0, 1.0, 1.0, 0.5); // the crests of WAVES
uniform float _Glow = 0.0;

varying vec3 vColor;
varying vec3 vGround; // xy: the place in the pattern; z: fog depth

#ifdef VERTEX
void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(aPosition, 1.0) * toWorld;
    vec3 color = VertexColor().rgb;
    vColor = mix(Lit(color, WorldNormal(toWorld)), color, _Glow);
    vGround = vec3(world.xz * _PatternScale, FogDepth(world));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else

// 1 in the joints between cells, which are `width` wide on each side.
float Joint(vec2 at, vec2 width) {
    vec2 line = smoothstep(0.5 - width * 1.5, 0.5 - width * 0.5, abs(fract(at) - 0.5));
    return max(line.x, line.y);
}

void main() {
    vec2 at = vGround.xy;
    vec3 color = vColor;
    float tone = 0.0;
#if defined(TILES)
    at *= 0.5;
    tone = 0.04 * mod(floor(at.x) + floor(at.y), 2.0) + 0.03 * Hash(floor(at)) - 0.03 - 0.08 * Joint(at, vec2(0.016));
#elif defined(PLANKS)
    at *= vec2(0.28, 1.4);
    at.x += Hash(vec2(floor(at.y), 3.0));
    tone = 0.08 * Hash(floor(at)) - 0.04 - 0.13 * Joint(at, vec2(0.007, 0.04));
#elif defined(WAVES)
    float swell = 0.5 * (Noise(at * 0.55 + uTime.x * 0.16) + Noise(at.yx * 0.8 - uTime.x * 0.21));
    color = mix(color, _PatternColor.rgb, _PatternColor.a * (1.0 - smoothstep(0.012, 0.035, abs(swell - 0.56))));
    tone = 0.25 * (swell - 0.5);
#else
    // Soft-edged patches, and a fleck in some of the cells of a finer grid.
    vec2 turned = mat2(0.8, 0.6, -0.6, 0.8) * at;
    float patches = 0.72 * Noise(turned * 0.17) + 0.28 * Noise(at * 0.6);
    tone = 0.045 * (smoothstep(0.57, 0.59, patches) + smoothstep(0.37, 0.39, patches) - 1.0);
    float chance = Hash(floor(turned * 1.1));
    vec2 fleck = fract(turned * 1.1) - 0.25 - 0.5 * fract(chance * vec2(17.0, 43.0));
    tone += (step(0.88, chance) - step(chance, 0.14)) * 0.08 * (1.0 - smoothstep(0.004, 0.008, dot(fleck, fleck)));
#endif
    // The weaker channels change most, so darker is also richer.
    oColor = vec4(Fogged(color * (1.0 + tone * _Contrast * (2.3 - 1.7 * color)), vGround.z), 1.0);
}
#endif
