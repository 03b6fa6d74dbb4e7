// Flat particles: a picture with TEXTURED, otherwise the shapes of ParticleLook, in its order.
#pragma blend premultiplied
#pragma depth test
#pragma cull off
#include "include/frame"

uniform sampler2D _MainTex;

varying vec2 vAt; // -1 to 1 across the particle; with TEXTURED, the place in the texture
flat varying vec4 vColor;
flat varying vec3 vLook; // x: the shape; yz: upwards on the screen, in the particle's axes

#ifdef VERTEX
layout(location = 0) in vec3 aCorner;
layout(location = 8) in vec4 aCentre; // w: the shape
layout(location = 9) in vec4 aRight;  // half the width; w: how additive it is
layout(location = 10) in vec4 aUp;    // half the height; w: how far it is pulled towards the eye
layout(location = 11) in vec4 aColor;
layout(location = 12) in vec4 aUvRect;

void main() {
    vec2 corner = sign(aCorner.xy);
    vec3 world = aCentre.xyz + aRight.xyz * corner.x + aUp.xyz * corner.y;
    float alpha = aColor.a * (1.0 - FogAmount(FogDepth(aCentre.xyz)));
    vColor = vec4(aColor.rgb, 1.0 - aRight.w) * alpha;
    vec2 up = vec2(dot(aRight.xyz, uEyeUp.xyz), dot(aUp.xyz, uEyeUp.xyz));
    vLook = vec3(aCentre.w, up / max(length(up), 1e-6));
#ifdef TEXTURED
    vAt = aUvRect.xy + aUvRect.zw * (corner * 0.5 + 0.5);
#else
    vAt = corner;
#endif
    gl_Position = uViewProjection * vec4(world + ToEye(world) * aUp.w, 1.0);
}
#else

// cos(3a) and cos(5a) of a direction's angle a, without trigonometry.
float Lobes3(vec2 d) {
    return d.x * (4.0 * d.x * d.x - 3.0);
}
float Lobes5(vec2 d) {
    float c = d.y * d.y;
    return d.y * (16.0 * c * c - 20.0 * c + 5.0);
}

// x: how much the shape covers; y: its brightness.
vec2 Shape(int look, vec2 p, float pixel) {
    float r = length(p);
    vec2 d = p / max(r, 1e-4);
    vec2 a = abs(p);
    float inside; // about the distance in from the edge
    float cover = 1.0;
    float light = 1.0;
    if (look == 0) { // Glow
        inside = 1.0 - r;
        cover = smoothstep(0.0, 1.0, inside);
    } else if (look == 1) { // Disc
        inside = 1.0 - r;
    } else if (look == 2) { // Ring
        inside = 1.0 - r;
        cover = smoothstep(0.68, 0.92, r);
    } else if (look == 3) { // Spark
        inside = (1.0 - p.y * p.y) * (0.7 + 0.45 * p.y) - a.x;
    } else if (look == 4) { // Star
        inside = 0.5 * (1.0 - sqrt(a.x * 0.9 + 0.002) - sqrt(a.y * 0.9 + 0.002)) + 0.08 * (1.0 - r);
    } else if (look == 5) { // Puff
        inside = 0.78 + 0.17 * sqrt(0.5 + 0.499 * Lobes5(d)) + 0.04 * Lobes3(d) - r;
        light = mix(0.82, 1.0, smoothstep(-0.04, 0.04, inside + 0.36 * dot(d, vLook.yz) + 0.02));
    } else if (look == 6) { // Square
        inside = 1.0 - max(a.x, a.y);
    } else if (look == 7) { // Splat
        inside = max(0.6 + 0.12 * Lobes5(d) + 0.1 * Lobes3(d) - r, 0.11 - length(a * vec2(sign(p.x * p.y), 1.0) - vec2(0.5, 0.72)));
    } else if (look == 8) { // Slash
        inside = min(1.0 - r, length(p + vec2(0.0, 0.42)) - 1.02);
        cover = smoothstep(-0.1, 0.5, p.y) * smoothstep(0.45, 0.9, r);
    } else if (look == 9) { // Rays
        inside = 1.0 - r;
        float lobes = Lobes5(d);
        cover = max(smoothstep(0.4, 0.6, lobes * lobes), 1.0 - 2.5 * r) * smoothstep(0.0, 0.8, inside);
    } else { // Plus
        inside = min(1.0 - max(a.x, a.y), 0.33 - min(a.x, a.y));
    }
    return vec2(cover * clamp(inside / pixel, 0.0, 1.0), light);
}

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(_MainTex, vAt);
#else
    vec2 shape = Shape(int(vLook.x + 0.5), vAt, max(0.5 * (fwidth(vAt.x) + fwidth(vAt.y)), 1e-4));
    oColor = vec4(vColor.rgb * shape.y, vColor.a) * shape.x;
#endif
}
#endif
