// Shadows on the level ground: a model flattened along the light or, with BLOB, a soft spot.
#pragma blend multiply
#pragma depth test
#include "include/mesh"

varying vec3 vShadow; // xy: from the middle of a blob; z: fog depth
varying float vHeight;

#ifdef VERTEX
void main() {
    vec3 world = vec4(aPosition, 1.0) * ToWorld();
    vHeight = world.y;
#ifndef BLOB
    world.xz -= uToLight.xz * (world.y / max(uToLight.y, 0.3));
#endif
    world.y = uToLight.w;
    vShadow = vec3(aUv * 2.0 - 1.0, FogDepth(world));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    float strength = uShadowColor.a * (1.0 - FogAmount(vShadow.z));
#ifdef BLOB
    strength *= 1.05 * (1.0 - smoothstep(0.45, 1.0, dot(vShadow.xy, vShadow.xy)));
#else
    if (vHeight < 0.0) // what is under the ground casts nothing on it
        discard;
#endif
    oColor = vec4(mix(vec3(1.0), uShadowColor.rgb, strength), 1.0);
}
#endif
