// Models, shadows and particles. engine::ShaderFeature lists the variants but FOG: a look with fog and one without share
// a program, and FOG_SHARE tells them apart.

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING float vFog;
flat VARYING vec4 vRim;
flat VARYING float vFillHeight;

#ifdef VERTEX

MESH_INPUTS

void main()
{
    vec3 position = aPosition;
#ifdef OUTLINE
    position += aNormal * OUTLINE_WIDTH;
#endif
    vPosition = vec4(position, 1.0) * iRows;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
    // In fog the far plane lies where the fog is complete; a backdrop that has no fog may stand beyond it.
    if (FOG_SHARE == 0.0 && uScene[5].x > 0.0 && gl_Position.w > 0.0)
        gl_Position.z = min(gl_Position.z, gl_Position.w * 0.99999);

    // The cofactors carry a normal through any scale.
    vec3 x = iRows[0].xyz, y = iRows[1].xyz, z = iRows[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30)) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);
    vToEye = normalize(EYE - vPosition);

#ifdef OUTLINE
    vColor = iColor;
#else
    vColor = aColor * iColor;
#endif
    vUv = aUv * TILING.xy + fract(TILING.zw * TIME);
    vFog = FogAt(gl_Position.w) * FOG_SHARE;
    vRim = iRim;
    vFillHeight = iFillHeight;
}

#else

// One sun with wrapped shading into a tinted shade, a rim and a small gloss.
vec3 Shade(vec3 albedo)
{
    vec3 normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-6));
#ifdef CUT
    // The inside of a cut shape stands in for the face of the cut.
    if (!gl_FrontFacing)
        return mix(albedo, vRim.rgb, vRim.a) * SUN_LIGHT;
#endif
    float toSun = dot(normal, TO_SUN), toEye = dot(normal, vToEye);
    float lit = Saturate(toSun * 0.76 + 0.38);
    // Darkening a colour by itself keeps the shade saturated, where a grey factor would muddy it.
    vec3 shade = albedo * SUN_SHADE * (0.8 + 0.33 * albedo + 0.08 * normal.y);
    vec3 color = mix(shade, albedo * SUN_LIGHT, lit * (1.35 - 0.35 * lit));

    // Level faces get no rim: seen from low down, a floor would be all silhouette.
    float rim = Saturate(1.0 - abs(toEye));
    rim *= rim * Saturate((1.0 - normal.y) * 12.0);
    color = mix(color, vRim.rgb, Saturate(rim * vRim.a * (0.7 + 0.9 * lit)));

    float gloss = Saturate((2.0 * toSun * toEye - dot(TO_SUN, vToEye)) * 5.0 - 4.0);
    return color + gloss * gloss * GLOSS * 1.4 * SUN_LIGHT + EMISSION;
}

void main()
{
    vec4 color = vColor;
#ifndef PREMULTIPLIED
    color.rgb *= color.a;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv, -0.3);
#endif
#ifdef BLOB
    float blob = Saturate(1.0 - dot(vUv, vUv));
    color *= blob * (2.0 - blob) * Saturate(blob * 3.0);
#endif
#ifdef REVEAL
    float ripple = 0.025 * Wave(vPosition * 1.3 + TIME * 0.5).x;
    color.rgb = mix(color.rgb, SECOND_COLOR * color.a, Saturate((vPosition.y + ripple - REVEAL_HEIGHT) * 60.0));
#endif
#ifdef LIT
    color.rgb = Shade(color.rgb / max(color.a, 0.001)) * color.a;
#endif
#ifdef CUT
    vec3 waves = Wave(vPosition * 1.1 + 0.3 * Wave(vPosition.yzx * 1.7));
    float noise = (waves.x + waves.y + waves.z) / 6.0 + 0.5;
    float toEdge = min(vFillHeight - vPosition.y + (noise - 0.5) * 0.2, DISSOLVE > 0.0 ? noise - DISSOLVE * 1.01 : 1.0);
    if (toEdge < 0.0 || dot(CUT_PLANE, vec4(vPosition, 1.0)) > 0.0)
        discard;
    color.rgb = mix(mix(vRim.rgb, vec3(1.0), 0.5) * color.a, color.rgb, Saturate(toEdge * 14.0));
#endif
    color.rgb = mix(color.rgb, FOG_COLOR * color.a, Saturate(vFog));
    fragment = color;
}

#endif
