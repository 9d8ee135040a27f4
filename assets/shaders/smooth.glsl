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
    // Underwater, edges differ more in hue than in brightness: any channel's change counts. Across the edge the
    // colour changes fastest; along it are its steps, and the pixel takes up to half of the two neighbours on either
    // side of it along the edge, the more the sharper the edge. Only the texels beside it are read, and no blend of
    // four, since a software renderer works through this for every pixel, on an edge or not.
    vec2 across = vec2(dot(abs(east - west), vec3(1.0)), dot(abs(north - south), vec3(1.0)));
    vec3 along = across.y > across.x ? (east + west) * 0.5 : (north + south) * 0.5;
    vec3 step = max(max(abs(north - middle), abs(south - middle)), max(abs(east - middle), abs(west - middle)));
    float contrast = max(step.r, max(step.g, step.b));
    result = vec4(mix(middle, along, min(contrast * 8.0, 0.5)), 1.0);
}

#endif
