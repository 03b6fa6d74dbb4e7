// The vertex inputs of a model, and where its instance or its bones put them.
#include "include/frame"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOutline; // the step out to the outline
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aSurface; // palette entry, shade, glow, gloss
layout(location = 6) in float aBone;

const float kMainEntry = 1.0;

// The palette entries that the material or the renderer replaces.
uniform int uSwapCount;
uniform float uSwapEntries[8];
uniform vec4 uSwapColors[8];

vec4 VertexColor() {
    vec4 color = aColor;
    for (int i = 0; i < uSwapCount; ++i)
        color = uSwapEntries[i] == aSurface.x ? uSwapColors[i] : color;
    return vec4(color.rgb * aSurface.y, color.a);
}

// A shader that places its vertices in a way of its own defines OWN_INSTANCES before it includes this.
#ifndef OWN_INSTANCES
layout(location = 8) in vec4 aRow0;
layout(location = 9) in vec4 aRow1;
layout(location = 10) in vec4 aRow2;
layout(location = 11) in vec4 aInstance; // x: the value given with an instanced draw, otherwise 1
// Of a skinned copy, aInstance.y is where its bones' rows begin and aInstance.z how far it has dissolved.

#ifdef SKINNED
uniform vec4 uBoneRows[144];
#endif

// To be multiplied from the left: vec4(position, 1.0) * ToWorld().
mat3x4 ToWorld() {
#ifdef SKINNED
    int row = int(aBone + 1.0) * 3 + int(aInstance.y);
    return mat3x4(uBoneRows[row], uBoneRows[row + 1], uBoneRows[row + 2]);
#else
    return mat3x4(aRow0, aRow1, aRow2);
#endif
}

vec3 WorldNormal(mat3x4 toWorld) {
    vec3 squaredScale = toWorld[0].xyz * toWorld[0].xyz + toWorld[1].xyz * toWorld[1].xyz + toWorld[2].xyz * toWorld[2].xyz;
    return normalize(vec4(aNormal / max(squaredScale, 1e-12), 0.0) * toWorld);
}
#endif
#endif
