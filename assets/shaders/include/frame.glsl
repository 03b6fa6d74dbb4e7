// What the current pass looks through and is lit by.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    vec4 uEye;         // xyz: position; w: 1 for an orthographic view
    vec4 uEyeForward;
    vec4 uEyeRight;
    vec4 uEyeUp;
    vec4 uToLight;     // xyz: towards the light; w: the height of the ground that shadows fall on
    vec4 uLightColor;
    vec4 uShadeColor;  // what the light leaves on faces turned from it
    vec4 uShadowColor; // a: strength
    vec4 uFogColor;
    vec4 uFogRange;    // x: start; y: 1 / length, or 0 without fog
    vec4 uTime;        // x: game seconds of the run; y: real seconds
    vec4 uViewport;    // xy: size in pixels; zw: the size of a pixel
};

#ifdef VERTEX
#define varying out
#else
#define varying in
layout(location = 0) out vec4 oColor;
#endif

// 0 before the fog and 1 where it is complete. Unclamped, so that it can be interpolated across a triangle.
float FogDepth(vec3 world) {
    return (dot(world - uEye.xyz, uEyeForward.xyz) - uFogRange.x) * uFogRange.y;
}

float FogAmount(float fogDepth) {
    return smoothstep(0.0, 1.0, fogDepth);
}

vec3 Fogged(vec3 color, float fogDepth) {
    return mix(color, uFogColor.rgb, FogAmount(fogDepth));
}

vec3 ToEye(vec3 world) {
    return uEye.w > 0.5 ? -uEyeForward.xyz : normalize(uEye.xyz - world);
}
