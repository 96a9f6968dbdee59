// Flat water with drifting ripples, patterned by its place in the world. TILING.x sets how fine they are.

VARYING vec2 vPlace;
VARYING float vDepth;
flat VARYING vec3 vDeep;
// How far the swell and the waves have moved, the same at every pixel.
flat VARYING vec3 vSwellShift;
flat VARYING vec3 vWaveShift;

#ifdef VERTEX

MESH_INPUTS

void main()
{
    vec3 position = vec4(aPosition, 1.0) * iRows;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vPlace = position.xz * TILING.x * 0.19;
    vDepth = gl_Position.w;
    vDeep = iColor.rgb;
    vSwellShift = TIME * vec3(0.05, -0.04, 0.03);
    vWaveShift = TIME * vec3(0.06, 0.05, -0.07);
}

#else

void main()
{
    // Three waves at odd angles, each bent by a slower one.
    vec3 along = vPlace * mat3x2(1.0, 0.21, -0.62, 0.93, -0.37, -1.13);
    vec3 swell = Wave(along.yzx * 0.37 + vSwellShift);
    vec3 waves = Wave(along + swell * 0.27 + vWaveShift);
    float height = waves.x + waves.y + waves.z;

    // Ripples soften with distance, before they could shimmer.
    float softness = 0.04 + vDepth * vDepth * 0.0001;
    float near = Saturate(1.15 - vDepth * 0.011);
    float patches = Saturate((height - 0.55) / softness + 0.5);
    // Glints run along the patches' edges, thickening and dying out with the swell.
    float width = 0.17 * (waves.x - waves.z * 0.6 + swell.y * 0.5) + 0.04;
    float crests = Saturate((width - abs(height - 0.55)) / softness);
    float lightness = 0.1 + 0.05 * (swell.x + swell.y) + vDepth * 0.006 + near * (0.16 * patches + 0.6 * crests);
    vec3 color = mix(vDeep, SECOND_COLOR, Saturate(lightness));
#ifdef FOG
    color = mix(color, FOG_COLOR, Saturate(FogAt(vDepth)));
#endif
    fragment = vec4(color, 1.0);
}

#endif
