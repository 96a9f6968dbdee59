// Covers what nothing else has: fog colour at the horizon, SECOND_COLOR just above it, then the zenith's colour, with
// two banks of cloud.

VARYING vec3 vRay;
flat VARYING vec3 vZenith;
// What is the same all over the sky, worked out once at its corners rather than at each pixel: the clouds' colour,
// and how far they have drifted.
flat VARYING vec4 vCloud;

#ifdef VERTEX

MESH_INPUTS

void main()
{
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vec4 point = inverse(uViewProjection) * vec4(aPosition.xy, 0.9, 1.0);
    // Of depth 1, which is the reciprocal of w.
    vRay = (point.xyz / point.w - EYE) * point.w;
    // With fog, the horizon is where the ground would vanish in it.
    vRay.y += uScene[5].x * EYE.y / (1.0 - uScene[5].y);
    vZenith = iColor.rgb;
    vCloud = vec4(mix(SUN_LIGHT, FOG_COLOR, 0.2), Wave(vec3(TIME / 600.0)).x);
}

#else

// How much of a pixel lies under a skyline of round puffs.
float CloudBank(float around, float height, float top, float shift)
{
    vec3 cell = fract(around * vec3(6.1, 10.3, 3.7) + shift * vec3(1.0, 1.7, 2.3)) * 2.0 - 1.0;
    vec3 puffs = sqrt(1.0 - cell * cell) * vec3(0.045, 0.027, 0.06) + vec3(0.004, 0.016, -0.004);
    float swell = 0.022 * Wave(vec3(around * 1.3 + shift)).x;
    return Saturate((top + swell + max(puffs.x, max(puffs.y, puffs.z)) - height) * 450.0);
}

void main()
{
    vec3 ray = normalize(vRay);
    float height = ray.y;
    // Stands in for the bearing, without an arc tangent and without a seam.
    float around = ray.x / (abs(ray.x) + abs(ray.z) + 1e-4) * 1.4;
    float drift = vCloud.w;

    vec3 color = mix(SECOND_COLOR, vZenith, Saturate(height * 3.2));
    vec3 cloud = vCloud.rgb;
    color = mix(color, cloud, 0.4 * CloudBank(around * 1.3, height * 1.3, 0.06, 0.37 + drift));
    color = mix(color, cloud, 0.85 * CloudBank(around * 1.9, height * 1.5, 0.03, drift * 2.0));
    fragment = vec4(mix(FOG_COLOR, color, Saturate(height * 26.0)), 1.0);
}

#endif
