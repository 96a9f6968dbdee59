// Sprites and distance-field text, which may share one draw call.

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vOutlineColor;
flat VARYING float vOutlineWidth;
VARYING float vFog;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in float aOutlineWidth;

void main()
{
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vOutlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
    vOutlineWidth = aOutlineWidth;
    vFog = FogAt(gl_Position.w);
}

#else

uniform sampler2D uGlyphs;

vec4 Sprite()
{
    return vColor * texture(uTexture, vUv, -0.3);
}

vec4 Glyph()
{
    float field = texture(uGlyphs, vUv).r;
    float sharpness = 1.0 / clamp(length(vec2(dFdx(field), dFdy(field))), 0.001, 0.5);
    float fill = Saturate((field - 0.5) * sharpness + 0.5);
    float outline = Saturate((field - 0.5 + vOutlineWidth) * sharpness + 0.5) * Saturate(field * 32.0);
    return vColor * fill + vOutlineColor * max(outline - fill, 0.0);
}

// A draw call of plain colour, of sprites or of text alone takes its own variant: a software rasteriser pays for both sides of a
// branch wherever it cannot tell that one is never taken.
void main()
{
#if defined(TEXTURED) && defined(GLYPHS)
    vec4 color;
    // The branch is the same for a whole triangle, so derivatives hold inside it.
    if (vOutlineWidth < 0.0)
        color = Sprite();
    else
        color = Glyph();
#elif defined(GLYPHS)
    vec4 color = Glyph();
#elif defined(TEXTURED)
    vec4 color = Sprite();
#else
    vec4 color = vColor;
#endif
#ifdef FOG
    color *= 1.0 - Saturate(vFog);
#endif
    fragment = color;
}

#endif
