// The world, seen from inside the water. One variant for each kind of material (LIT, SKIN, FOLIAGE, SURFACE,
// PARTICLE, GLOW), BACKDROP for the water behind everything and SHAFT for the light coming down. SHADOW_PASS with
// LIT, SKIN or FOLIAGE writes only the depth seen from the sun.
//
// What the quality turns off is left out when the shader is built rather than skipped as it runs, since a software
// renderer works through both sides of a branch: SHADOWS when there is a shadow map (SOFT_SHADOWS to look at it twice
// around each point rather than once), CAUSTIC_LAYERS 1 or 2 (0 for no caustics on the ground; the surface's
// ripples then have one layer), FOG_RIPPLES when far things seen against the surface take on its ripples rather than
// their mean, VERTEX_LIGHTING when sand, rock and plants are lit at their vertices rather than at each pixel. SEEN_LOW
// with LIT, SKIN, FOLIAGE or PARTICLE is for what the camera sees only in directions too low for the surface to be
// behind it: its fog, the same with ripples or without there, leaves them out.
//
// Light is linear RGB; the output is sRGB, dithered, with premultiplied alpha. Far things melt into the very colour of
// the backdrop in their direction, since fog and backdrop are the one function `Water`.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 inverseViewProjection;
    mat4 shadowMatrix;
    // w: seconds, for everything that moves.
    vec4 cameraPosition;
    // w: the caustics' strength, 0 for none.
    vec4 cameraRight;
    // w: the light shafts' strength.
    vec4 cameraUp;
    // w: the fog's density per metre.
    vec4 shallowColor;
    // w: the world height of the water's surface.
    vec4 deepColor;
    // w: the depth at which caustics and shafts have faded, in metres.
    vec4 absorption;
    // w: unused.
    vec4 sunDirection;
    // w: unused.
    vec4 sunColor;
    // w: the distance at which everything has melted into the water, in metres.
    vec4 ambientColor;
    // How fast each channel fades with distance, absorption and fog together, per metre. w: unused.
    vec4 fading;
    // `Transmission` scales what comes through and takes this off, so that it reaches 0 at the distance of
    // `ambientColor.w`; worked out once a frame rather than for every pixel. w: unused.
    vec4 transmissionScale;
    vec4 transmissionOffset;
};

const float TAU = 6.2831853;

float Seconds() {
    return cameraPosition.w;
}

float SurfaceY() {
    return deepColor.w;
}

// Per channel: how much of the light from that far comes through; red goes first. It reaches 0 at the distance beyond
// which nothing is drawn, so that nothing shows an edge there.
vec3 Transmission(float distance) {
    return max(exp(-fading.rgb * distance) * transmissionScale.rgb - transmissionOffset.rgb, 0.0);
}

// Within a thousandth of sin, from a parabola that is bent once more: a software renderer's own sine costs several
// times as much, and the caustics and the shafts take many.
vec2 Sine(vec2 x) {
    vec2 turn = fract(x * (1.0 / TAU) + 0.5) - 0.5;
    vec2 y = turn * (8.0 - 16.0 * abs(turn));
    return y + 0.225 * (y * abs(y) - y);
}

vec3 Srgb(vec3 linear) {
    linear = max(linear, 0.0);
    // The curve from square roots, which cost far less than a power: within a third of a step of 8 bits.
    vec3 root = sqrt(linear);
    vec3 fourth = sqrt(root);
    vec3 curve = 0.662002687 * root + 0.684122060 * fourth - 0.323583601 * sqrt(fourth) - 0.022541147 * linear;
    return mix(linear * 12.92, curve, step(0.0031308, linear));
}

// With VERTEX_LIGHTING, sand, rock and plants are lit at their vertices, and only the caustics are worked out for each
// pixel: they have few vertices and cover much of the screen, and their light changes slowly across a triangle. Skins
// are still lit at each pixel: they have many vertices, cover little, and their shine would show the facets.
#if defined(VERTEX_LIGHTING) && (defined(LIT) || defined(FOLIAGE)) && !defined(SHADOW_PASS)
#define LIT_BY_VERTEX
#endif

// A LIT mesh carries in `extra.yzw` the light that glowing life near it casts on it, linear RGB, worked out when the
// mesh was made: it falls on the surface's colour as the water's light does.
#if defined(LIT) && !defined(SHADOW_PASS)
#define LIT_BY_LIFE
#endif

uniform vec4 materialColor;
uniform vec3 emission;
uniform float gloss;

#if defined(FOG_RIPPLES) && !defined(SEEN_LOW)
const bool FOG_RIPPLED = true;
#else
const bool FOG_RIPPLED = false;
#endif

// The bright net of light that the waves focus on the ground, 0 to about 1, at a point of the surface above.
float Caustics(vec2 p) {
    float t = Seconds() * 0.6;
    float light = 0.0;
#if CAUSTIC_LAYERS > 1
    const float layers = 2.0;
#else
    const float layers = 1.0;
#endif
    // With one layer, the finer one.
    for (float layer = 2.0 - layers; layer < 2.0; layer += 1.0) {
        vec2 q = p * (0.9 + layer * 0.63) + layer * vec2(3.1, 1.7);
        // A cosine is a sine a quarter turn on.
        q += 0.55 * Sine(vec2(q.y * 1.3 + t, q.x * 1.1 - t * 0.8 + TAU * 0.25));
        q += 0.35 * Sine(vec2(q.y * 2.1 - t * 1.3, q.x * 1.9 + t * 1.1 + TAU * 0.25));
        vec2 across = Sine(q * 1.7);
        // The ninth power, by squaring.
        float dark = 1.0 - abs(across.x * across.y);
        float square = dark * dark;
        square *= square;
        light += square * square * dark;
    }
    return light / layers;
}

// The surface seen from below at a point of it, looking along `direction`. Inside the window that it opens on the sky
// (within about 49 degrees of straight up) it is bright and rippled, with the sun in it; beyond, it mirrors the water.
// Without `rippled`, the ripples' mean.
vec3 SurfaceLight(vec2 p, vec3 direction, float distance, bool rippled) {
    float window = smoothstep(0.6, 0.78, direction.y);
    float waves = rippled ? Caustics(p * 0.45 + vec2(Seconds() * 0.05, 0.0)) : 0.3;
    // Far ripples are finer than a pixel: only their mean is left.
    float detail = exp(-distance / 30.0);
    vec3 sky = shallowColor.rgb * 1.05 + sunColor.rgb * 0.12;
    vec3 mirrored = shallowColor.rgb * 0.68;
    vec3 light = mix(mirrored, sky, window) * (1.0 + (waves - 0.3) * 0.7 * detail);
    // The 80th power, by squaring: the 64th times the 16th.
    float toSun = max(dot(direction, -sunDirection.xyz), 0.0);
    float p2 = toSun * toSun;
    float p4 = p2 * p2;
    float p8 = p4 * p4;
    float p16 = p8 * p8;
    float p32 = p16 * p16;
    float sun = p32 * p32 * p16;
    return light + sunColor.rgb * sun * window * (0.8 + 0.6 * waves * detail);
}

// The light of the open water from a direction: bright turquoise above, deep blue below.
vec3 OpenWater(vec3 direction) {
    float height = clamp(direction.y * 0.5 + 0.5, 0.0, 1.0);
    // smoothstep(0, 1, pow(height, 1.2)) within 0.002, without the power.
    float rise = height * height * (1.021527 + height * (2.858612 + height * (-3.830603 + height * 0.952105)));
    vec3 color = mix(deepColor.rgb, shallowColor.rgb * 0.62, rise);
    float toSun = max(dot(direction, -sunDirection.xyz), 0.0);
    toSun *= toSun;
    return color + sunColor.rgb * shallowColor.rgb * (0.2 * toSun * toSun);
}

// How much of the light from a direction that looks up is the surface's.
float SurfaceShare(vec3 direction) {
    return smoothstep(0.3, 0.6, direction.y);
}

// The light that comes from a direction through the water, the same for the backdrop and for fog: the open water,
// and looking up, the surface.
vec3 Water(vec3 direction, bool rippled) {
    vec3 color = OpenWater(direction);
    float up = direction.y;
    float depth = SurfaceY() - cameraPosition.y;
    if (up > 0.3 && depth > 0.0) {
        float distance = depth / up;
        vec2 onSurface = cameraPosition.xz + direction.xz * distance;
        color = mix(color, SurfaceLight(onSurface, direction, distance, rippled), SurfaceShare(direction));
    }
    return color;
}

// Seen from `distance` away against `water`, the light of the water behind.
vec3 Fogged(vec3 color, float distance, vec3 water) {
    vec3 through = Transmission(distance);
    return color * through + water * (1.0 - through);
}

vec3 ThroughWater(vec3 color, vec3 position) {
    vec3 toPoint = position - cameraPosition.xyz;
    float distance = length(toPoint);
    return Fogged(color, distance, Water(toPoint / max(distance, 1e-4), FOG_RIPPLED));
}

// What lights a point of a lit surface that faces `n`, with `shadow` the share of the sunlight that reaches it:
// `onColor` falls on the surface's colour, and so does `caustic` times the caustics' pattern at `above`; `added` is
// light of the surface's own (the wet shine); `behind` is the water's light from beyond the point, which the fog
// melts it into.
struct Lighting {
    vec3 onColor;
    vec3 caustic;
    vec2 above;
    vec3 added;
    vec3 behind;
};

Lighting LightAt(vec3 position, vec3 n, float shadow) {
    Lighting lighting;
    vec3 toEye = normalize(cameraPosition.xyz - position);
    vec3 toSun = -sunDirection.xyz;
    float depth = max(SurfaceY() - position.y, 0.0);
    // Sunlight loses its red on the way down, more gently than along a line of sight.
    vec3 sun = sunColor.rgb * 1.15 * exp(-absorption.rgb * depth * 0.35);
    // The water lights from all around, most from above.
    vec3 ambient = ambientColor.rgb * (0.62 + 0.38 * n.y) + shallowColor.rgb * 0.1 * max(n.y, 0.0);
    lighting.onColor = ambient + sun * max(dot(n, toSun), 0.0) * shadow;
    float fade = clamp(1.0 - depth / absorption.w, 0.0, 1.0);
    lighting.caustic = sun * (cameraRight.w * max(n.y, 0.0) * n.y * fade * shadow * 1.5);
    lighting.above = position.xz + sunDirection.xz / min(sunDirection.y, -0.2) * -depth;
    lighting.behind = Water(-toEye, FOG_RIPPLED);
    vec3 halfway = normalize(toSun + toEye);
#if defined(SKIN)
    // Wet skin: a small, sharp glint over a faint broad sheen. One soft lobe of the same strength reads as plastic.
    float facing = max(dot(n, halfway), 0.0);
    float shine = (pow(facing, 240.0) * 0.5 + pow(facing, 14.0) * 0.07) * gloss * 2.0;
#else
    float shine = pow(max(dot(n, halfway), 0.0), mix(8.0, 90.0, gloss)) * gloss * (1.0 + gloss * 2.0);
#endif
    lighting.added = emission + sun * shine * shadow;
    return lighting;
}

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 extra;
// xyz: where; w: scale.
layout(location = 5) in vec4 instancePlace;
layout(location = 6) in vec4 instanceRotation;
layout(location = 7) in vec4 parameters;

uniform mat4 model;
uniform mat3 normalMatrix;
// The mesh's length along z, in its own units: what the swimming wave's sizes are fractions of.
uniform float bodyLength;

out vec2 uv;
out vec4 color;
#if defined(LIT_BY_LIFE) && !defined(LIT_BY_VERTEX)
out vec3 lifeLight;
#endif
#ifdef LIT_BY_VERTEX
// 1 when the surface is seen from both sides.
uniform float twoSided;
// See `Lighting`; each has come through the water already, and `added` holds the fog.
out vec2 above;
out vec3 onColor;
out vec3 caustic;
out vec3 added;
vec3 worldPosition;
vec3 worldNormal;
#else
out vec3 worldPosition;
out vec3 worldNormal;
#endif

vec3 Rotate(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

void main() {
    vec3 local = position;
    vec3 localNormal = normal;
    color = vertexColor;
#if defined(SKIN)
    // The wave runs from the snout (+z) to the tail; the bend curves the body into a turn, most at the tail.
    float behind = extra.x;
    float wavePhase = TAU * (parameters.x - parameters.w * behind);
    float sideways = parameters.y * extra.y * sin(wavePhase) + 0.35 * parameters.z * behind * behind;
    float slope = -(parameters.y * extra.y * cos(wavePhase) * -TAU * parameters.w + 0.7 * parameters.z * behind);
    local.x += bodyLength * sideways;
    localNormal = normalize(vec3(localNormal.x, localNormal.y, localNormal.z - slope * localNormal.x));
#elif defined(FOLIAGE)
    // Each plant sways on its own phase, and the tips lag a little behind the middle.
    float sway = TAU * parameters.x + 0.8 * extra.x;
    local.x += parameters.y * extra.x * sin(sway);
    local.z += parameters.y * extra.x * 0.6 * sin(sway * 0.7 + 1.3);
#endif

#if defined(BACKDROP)
    // A triangle over the whole screen, at the far plane; its fragments find their direction themselves.
    vec3 world = vec3(position.xy, 0.0);
    worldNormal = vec3(0.0, 1.0, 0.0);
#elif defined(SHAFT)
    // A band hanging from the surface along the sunlight, turned about its axis to face the camera and swaying
    // slowly. x of the mesh runs across it (-0.5 to 0.5), y down it (0 to 1). Parameters: x the width, y the
    // brightness, z the sway's phase in turns.
    vec3 axis = normalize(sunDirection.xyz);
    float sway = sin(TAU * parameters.z + Seconds() * 0.21) * 0.08;
    axis = normalize(axis + vec3(sway, 0.0, sway * 0.6) * local.y);
    vec3 top = instancePlace.xyz + vec3(sin(Seconds() * 0.13 + TAU * parameters.z), 0.0, 0.0) * parameters.x * 0.4;
    vec3 side = normalize(cross(axis, top - cameraPosition.xyz));
    vec3 world = top + side * local.x * parameters.x * (1.0 + local.y * 0.6) + axis * local.y * instancePlace.w;
    worldNormal = side;
    // Seen end on, a band would show as a thin bright line, and many would pile up toward the sun. The light fades
    // with depth and near the camera, and each shaft brightens and dims slowly as the waves above focus the light.
    float away = distance(world, cameraPosition.xyz);
    float endOn = abs(dot((world - cameraPosition.xyz) / max(away, 1e-4), axis));
    float fade = clamp(1.0 - (SurfaceY() - world.y) / absorption.w, 0.0, 1.0);
    float shimmer = 0.65 + 0.35 * sin(Seconds() * 0.45 + TAU * fract(parameters.z * 7.0));
    float strength = parameters.y * (1.0 - endOn * endOn) * fade * fade * smoothstep(2.0, 12.0, away) * shimmer;
    // Already in sRGB: the fragments only scale it by the band's soft profile.
    color = vec4(Srgb(sunColor.rgb * shallowColor.rgb * Transmission(away) * (strength * cameraUp.w * 0.55)), 1.0);
#elif defined(PARTICLE)
    vec3 centre = (model * vec4(instancePlace.xyz, 1.0)).xyz;
    vec3 world = centre + (cameraRight.xyz * local.x + cameraUp.xyz * local.y) * instancePlace.w;
    worldNormal = -cross(cameraRight.xyz, cameraUp.xyz);
    color *= parameters;
#else
    vec3 placed = Rotate(instanceRotation, local * instancePlace.w) + instancePlace.xyz;
    vec3 world = (model * vec4(placed, 1.0)).xyz;
    worldNormal = normalMatrix * Rotate(instanceRotation, localNormal);
#endif
    worldPosition = world;
    uv = vertexUv;
#if defined(LIT_BY_LIFE) && !defined(LIT_BY_VERTEX)
    lifeLight = extra.yzw;
#endif
#ifdef LIT_BY_VERTEX
    vec3 n = normalize(worldNormal);
    // A surface seen from both sides is lit on the side that faces the eye.
    n *= twoSided > 0.5 && dot(n, cameraPosition.xyz - world) < 0.0 ? -1.0 : 1.0;
    Lighting lighting = LightAt(world, n, 1.0);
#ifdef LIT_BY_LIFE
    lighting.onColor += extra.yzw;
#endif
    vec3 through = Transmission(distance(world, cameraPosition.xyz));
    onColor = lighting.onColor * through;
    caustic = lighting.caustic * through;
    added = lighting.added * through + lighting.behind * (1.0 - through);
    above = lighting.above;
#endif
#if defined(BACKDROP)
    gl_Position = vec4(position.xy, 1.0, 1.0);
#elif defined(SHADOW_PASS)
    // The map's coordinates run from 0 to 1, clip space from -1; the sun's projection is orthographic.
    gl_Position = vec4((shadowMatrix * vec4(world, 1.0)).xyz * 2.0 - 1.0, 1.0);
#else
    gl_Position = viewProjection * vec4(world, 1.0);
#endif
}

#else // FRAGMENT

// 1 when the texture is to be read.
uniform float textured;
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;

in vec2 uv;
in vec4 color;
#if defined(LIT_BY_LIFE) && !defined(LIT_BY_VERTEX)
in vec3 lifeLight;
#endif
#ifdef LIT_BY_VERTEX
in vec2 above;
in vec3 onColor;
in vec3 caustic;
in vec3 added;
#else
in vec3 worldPosition;
in vec3 worldNormal;
#endif
out vec4 result;

// Within half a step of 8 bits of the exact curve, for a fraction of what its power costs a software renderer.
vec3 Linear(vec3 srgb) {
    return srgb * (srgb * (srgb * 0.305306011 + 0.682171111) + 0.012522878);
}

// Premultiplied; the noise of half a step hides the bands of a smooth gradient.
vec4 Output(vec3 linear, float alpha) {
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    return vec4(Srgb(linear) + noise / 255.0, 1.0) * alpha;
}

float SunShadow(vec3 position, vec3 normal) {
#ifndef SHADOWS
    return 1.0;
#else
    vec4 place = shadowMatrix * vec4(position + normal * 0.08, 1.0);
    vec3 p = place.xyz / place.w;
    if (any(greaterThan(abs(p.xy - 0.5), vec2(0.5))))
        return 1.0;
#ifdef SOFT_SHADOWS
    // Two filtered comparisons a little apart, each itself a blend of four texels, make a soft edge.
    vec2 texel = vec2(1.0) / vec2(textureSize(shadowMap, 0));
    float lit = 0.5 * (texture(shadowMap, vec3(p.xy + vec2(-1.1, -0.7) * texel, p.z)) +
                       texture(shadowMap, vec3(p.xy + vec2(1.1, 0.7) * texel, p.z)));
#else
    // One filtered comparison softens the edge across a texel.
    float lit = texture(shadowMap, p);
#endif
    // Fade out toward the map's edge.
    float edge = smoothstep(0.5, 0.42, max(abs(p.x - 0.5), abs(p.y - 0.5)));
    return mix(1.0, 0.35 + 0.65 * lit, edge);
#endif
}

vec4 Base() {
    vec4 base = materialColor * color;
#if defined(SKIN)
    // Only skins have a picture: reading one, even to leave it unused, would cost every pixel of sand and rock.
    if (textured > 0.5) {
        vec4 texel = texture(picture, uv);
        base *= vec4(Linear(texel.rgb / max(texel.a, 1e-4)), texel.a);
    }
#endif
    return base;
}

void main() {
#if defined(SHADOW_PASS)
    result = vec4(1.0);
#elif defined(BACKDROP)
    // The backdrop is a triangle over the screen, at the far plane.
    vec4 far = inverseViewProjection * vec4(worldPosition.xy, 1.0, 1.0);
    result = Output(Water(normalize(far.xyz / far.w - cameraPosition.xyz), true), 1.0);
#elif defined(SHAFT)
    // A soft band of light, brightest along its middle; the rest was worked out, in sRGB, at its vertices. The
    // profile is in sRGB too: a linear sin² is close to a plain sin there.
    float across = Sine(vec2(3.14159 * uv.x)).x * smoothstep(0.0, 0.05, uv.y);
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    result = vec4(color.rgb * across + noise / 255.0, 1.0);
#elif defined(GLOW)
    vec4 base = Base();
    vec3 light = (base.rgb * base.a + emission) * Transmission(distance(worldPosition, cameraPosition.xyz));
    result = Output(light, 1.0);
#elif defined(PARTICLE)
    // A round, soft dot.
    vec2 fromCentre = uv * 2.0 - 1.0;
    float alpha = color.a * materialColor.a * smoothstep(1.0, 0.4, length(fromCentre));
    vec3 light = materialColor.rgb * color.rgb * (ambientColor.rgb * 2.0 + sunColor.rgb * 0.3) + emission;
    result = Output(ThroughWater(light, worldPosition), alpha);
#elif defined(SURFACE)
    vec3 toPoint = worldPosition - cameraPosition.xyz;
    float distance = length(toPoint);
    vec3 direction = toPoint / max(distance, 1e-4);
    vec3 through = Transmission(distance);
    vec3 light = SurfaceLight(worldPosition.xz, direction, distance, true);
    // What the fog melts it into is the water's light from the same direction, which is this same point's light:
    // worked out once, rather than again by Water.
    vec3 water = mix(OpenWater(direction), light, SurfaceShare(direction));
    result = Output(light * through + water * (1.0 - through), Base().a);
#elif defined(LIT_BY_VERTEX)
    vec3 light = onColor;
#if CAUSTIC_LAYERS > 0
    if (cameraRight.w > 0.0)
        light += caustic * Caustics(above);
#endif
    vec4 base = Base();
    result = Output(base.rgb * light + added, base.a);
#else
    vec4 base = Base();
    vec3 n = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    // Only what the sun reaches can be shaded from it.
    float shadow = dot(n, -sunDirection.xyz) > 0.0 ? SunShadow(worldPosition, n) : 1.0;
    Lighting lighting = LightAt(worldPosition, n, shadow);
    vec3 light = lighting.onColor;
#if defined(LIT_BY_LIFE)
    light += lifeLight;
#endif
#if CAUSTIC_LAYERS > 0
    if (cameraRight.w > 0.0 && n.y > 0.0)
        light += lighting.caustic * Caustics(lighting.above);
#endif
    vec3 shaded = base.rgb * light + lighting.added;
#if defined(SKIN)
    // A rim of the water behind, as wet skin has. The parts painted dark by their vertices, the inside of the mouth,
    // lie in the head's shade and show as little of it as of the light.
    float edgeOn = 1.0 - max(dot(n, normalize(cameraPosition.xyz - worldPosition)), 0.0);
    shaded += lighting.behind * (edgeOn * edgeOn * edgeOn * 0.45 * max(color.r, max(color.g, color.b)));
#endif
    result = Output(Fogged(shaded, distance(worldPosition, cameraPosition.xyz), lighting.behind), base.a);
#endif
}

#endif
