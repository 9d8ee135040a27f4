// The UI, as PLAIN colour, a SPRITE or TEXT. Colours are sRGB with premultiplied alpha.
precision highp float;

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;

void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position, 0.0, 1.0);
}

#else

uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
#if defined(PLAIN)
    // Dithered, so that a gradient as tall as the screen shows no bands.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = vec4(color.rgb + noise * color.a / 255.0, color.a);
#elif defined(SPRITE)
    // The bias picks the sharper of the two nearest reductions.
    result = color * texture(picture, uv, -0.5);
#else
    // The glyph atlas is 2048 texels wide, and a field runs from 0 to 1 over 8 of them.
    float changePerPixel = length(dFdx(uv)) * (2048.0 / 8.0);
    float inside = texture(picture, uv).r - 0.5;
    result = color * clamp(inside / changePerPixel + 0.5, 0.0, 1.0);
#endif
}

#endif
