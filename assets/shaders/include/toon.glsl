// The light that everything solid shares: a warm side, a cool side and a soft edge between them.
#include "include/frame"

vec3 Lit(vec3 color, vec3 normal) {
    float facing = dot(normal, uToLight.xyz);
    // A little roundness is kept within each tone, or neighbouring faces would melt into one another.
    vec3 light = uLightColor.rgb * (0.84 + 0.19 * facing);
    vec3 shade = uShadeColor.rgb * (1.0 + 0.1 * normal.y + 0.06 * facing);
    // Shaded faces grow richer as well as darker.
    return mix(color * mix(color, vec3(1.0), 0.8) * shade, color * light, smoothstep(0.02, 0.26, facing));
}

// A bright edge that lifts a figure off the ground, and a toy's hard highlight. To be added to Lit.
vec3 Sheen(vec3 color, vec3 normal, vec3 toEye, float rim, float gloss) {
    float edge = smoothstep(0.55, 0.85, 1.0 - dot(normal, toEye)) * smoothstep(-0.3, 0.5, dot(normal, uToLight.xyz));
    float highlight = smoothstep(0.93, 0.965, dot(normal, normalize(toEye + uToLight.xyz)));
    return uLightColor.rgb * ((color * 0.6 + 0.4) * (edge * rim) + highlight * gloss * 0.45);
}

// An outline keeps a trace of the colour that it surrounds.
vec3 Inked(vec3 color, vec3 ink) {
    return ink + color * color * 0.1;
}

// How white something is that was hit at `hitTime`, on the clock of uTime.x.
float HitFlash(float hitTime) {
    float age = uTime.x - hitTime;
    return age < 0.0 ? 0.0 : 1.0 - smoothstep(0.04, 0.18, age);
}
