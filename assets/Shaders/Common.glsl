// Comes before every shader. A shader's file holds both its stages: VERTEX is defined for the first.
// Colours are written premultiplied by their alpha.
precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragment;
#endif

uniform mat4 uViewProjection;
uniform vec4 uScene[6];
uniform vec4 uLook[5];
uniform sampler2D uTexture;

#define EYE uScene[0].xyz
#define TIME uScene[0].w
#define TO_SUN uScene[1].xyz
#define SUN_LIGHT uScene[2].rgb
#define SUN_SHADE uScene[3].rgb
#define FOG_COLOR uScene[4].rgb

#define SECOND_COLOR uLook[0].rgb
#define EMISSION uLook[1].rgb
#define GLOSS uLook[1].a
#define TILING uLook[2]
#define CUT_PLANE uLook[3]
#define DISSOLVE uLook[4].x
#define REVEAL_HEIGHT uLook[4].y
#define OUTLINE_WIDTH uLook[4].z
// 1 where the look has fog and 0 where it has none, for a shader whose looks share one program either way.
#define FOG_SHARE uLook[4].w

// Below 0 where the fog has not begun and above 1 where it is complete, so that it interpolates over any triangle.
float FogAt(float depth)
{
    return depth * uScene[5].x + uScene[5].y;
}

float Saturate(float value)
{
    return clamp(value, 0.0, 1.0);
}

// A wave between -1 and 1 with a period of 1: close to a cosine, and much cheaper without a GPU.
vec3 Wave(vec3 x)
{
    vec3 ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// The inputs of a mesh's vertex and of its instance (engine::Instance).
#define MESH_INPUTS \
    layout(location = 0) in vec3 aPosition; \
    layout(location = 1) in vec3 aNormal; \
    layout(location = 2) in vec2 aUv; \
    layout(location = 3) in vec4 aColor; \
    layout(location = 4) in mat3x4 iRows; \
    layout(location = 7) in vec4 iColor; \
    layout(location = 8) in vec4 iRim; \
    layout(location = 9) in float iFillHeight;
