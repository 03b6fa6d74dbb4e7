// Copies of a model that each have a colour: particles and, with POSED, the figures of a crowd.
// They are small and many, so they are lit at their vertices.
#define OWN_INSTANCES
#include "include/mesh"
#include "include/toon"

uniform vec4 _OutlineColor = vec4(0.11, 0.07, 0.15, 1.0);

varying vec3 vColor;

#ifdef VERTEX
layout(location = 8) in vec4 aRow0;
layout(location = 9) in vec4 aRow1;
layout(location = 10) in vec4 aRow2;
layout(location = 11) in vec4 aCopyColor;
layout(location = 12) in vec4 aPose; // two rows of _Poses, the share of the second, the time of the last hit

#ifdef POSED
// A row is one pose: three texels for the vertices of no bone, then three for each bone.
uniform highp sampler2D _Poses;

vec4 BoneRow(int row) {
    int column = (int(aBone) + 1) * 3 + row;
    return mix(texelFetch(_Poses, ivec2(column, int(aPose.x)), 0), texelFetch(_Poses, ivec2(column, int(aPose.y)), 0), aPose.z);
}
#endif

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef OUTLINE
    position += aOutline;
#endif
#ifdef POSED
    mat3x4 bone = mat3x4(BoneRow(0), BoneRow(1), BoneRow(2));
    float flash = HitFlash(aPose.w);
    position = (vec4(position, 1.0) * bone) * (1.0 + flash * vec3(0.12, -0.08, 0.12));
    normal = vec4(normal, 0.0) * bone;
    vec3 color = (aSurface.x == kMainEntry ? aCopyColor.rgb : aColor.rgb) * aSurface.y;
#else
    float flash = 0.0;
    vec3 color = aCopyColor.rgb * aColor.rgb * aSurface.y;
#endif
    mat3x4 toWorld = mat3x4(aRow0, aRow1, aRow2);
    vec3 world = vec4(position, 1.0) * toWorld;

#ifdef OUTLINE
    color = Inked(color, _OutlineColor.rgb);
#else
    normal = normalize(vec4(normal, 0.0) * toWorld);
    vec3 lit = Lit(color, normal) + Sheen(color, normal, ToEye(world), 0.0, aSurface.w);
    color = mix(mix(lit, color * 1.08 + 0.04, aSurface.z), vec3(1.0), 0.85 * flash);
#endif
    vColor = Fogged(color, FogDepth(world));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    oColor = vec4(vColor, 1.0);
}
#endif
