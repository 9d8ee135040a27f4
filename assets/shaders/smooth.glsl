// The world's picture on its way to the screen. SMOOTH softens its stair-stepped edges, drawn at the picture's own
// size: where the brightness changes sharply, the pixel is blended along the edge rather than across it. STRETCH draws
// it over the output as it is, stretched. The picture is sRGB; so is the output.
precision highp float;

#ifdef VERTEX

out vec2 uv;

void main() {
    // One triangle over the whole screen.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#elif defined(STRETCH)

uniform sampler2D picture;
in vec2 uv;
out vec4 result;

void main() {
    result = texture(picture, uv);
}

#else

uniform sampler2D picture;
// One texel of the picture, in texture coordinates.
uniform vec2 texel;
in vec2 uv;
out vec4 result;

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec3 At(vec2 offset) {
    return texture(picture, uv + offset * texel).rgb;
}

// The texel a step from `here`; beyond the picture's edge, the edge's own.
vec3 Beside(ivec2 here, ivec2 step, ivec2 last) {
    return texelFetch(picture, clamp(here + step, ivec2(0), last), 0).rgb;
}

void main() {
    // The pixel's own texel, whose middle it is, and those beside it: a software renderer reads a whole texel for
    // much less than a blend of four.
    ivec2 here = ivec2(uv / texel);
    ivec2 last = textureSize(picture, 0) - 1;
    vec3 middle = texelFetch(picture, here, 0).rgb;
    vec3 north = Beside(here, ivec2(0, 1), last);
    vec3 south = Beside(here, ivec2(0, -1), last);
    vec3 east = Beside(here, ivec2(1, 0), last);
    vec3 west = Beside(here, ivec2(-1, 0), last);
    // Underwater, edges differ more in hue than in brightness: any channel's change counts.
    vec3 low = min(middle, min(min(north, south), min(east, west)));
    vec3 high = max(middle, max(max(north, south), max(east, west)));
    vec3 range = high - low;
    if (max(range.r, max(range.g, range.b)) < max(0.025, max(high.r, max(high.g, high.b)) * 0.08)) {
        result = vec4(middle, 1.0);
        return;
    }
    float n = Brightness(north);
    float s = Brightness(south);
    float e = Brightness(east);
    float w = Brightness(west);
    float darkest = min(Brightness(middle), min(min(n, s), min(e, w)));
    float brightest = max(Brightness(middle), max(max(n, s), max(e, w)));
    // Across the edge the brightness changes fastest; along it, not at all.
    vec2 across = vec2(e - w, n - s);
    vec2 along = vec2(-across.y, across.x);
    along /= min(abs(along.x), abs(along.y)) + max(length(along) * 0.25, 0.002);
    along = clamp(along, -4.0, 4.0);
    // Two more looks along the edge, half the pixel's own: a software renderer works through this whether or not the
    // pixel is on an edge, so each look here costs it on every pixel.
    vec3 wide = 0.5 * middle + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float b = Brightness(wide);
    result = vec4(b < darkest || b > brightest ? middle : wide, 1.0);
}

#endif
