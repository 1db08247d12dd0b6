#include "engine/render/shaders.h"

namespace engine::render::shaders {

// Colours are written as seen; lighting squares them into linear light and the fragment
// takes the root back, which is close to the display curve and costs nothing. Faces are
// flat, so the light of a face is the same at its three corners and is worked out per
// vertex; only shadow and haze vary across a face.
// Prefixed like the fragment program below, with LAMPS too.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_color;
layout(location = 3) in float a_emission;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_view;
uniform mat4 u_shadowMatrix;
uniform vec3 u_toSun;         // unit, towards the sun
uniform vec3 u_sunColor;      // linear, times intensity
uniform vec3 u_ambient;       // linear, times intensity
uniform vec3 u_tint;
uniform vec3 u_emission;      // linear, 0 when the keyword is off
uniform float u_shadowOffset; // metres along the normal, against self-shadowing, at most
flat out vec3 v_unshadowed;  // ambient light and glow
flat out vec3 v_direct;      // sunlight, before its shadow
out vec3 v_shadow;      // the sun's map is orthographic, so no divide is needed
out vec3 v_eye;  // view-space position: its length is the distance, exact on big faces
#if LAMPS
out vec3 v_world;
flat out vec3 v_albedo;  // linear, times how much the face looks up: lamps shine down
#endif
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normalMatrix * a_normal);
  vec3 albedo = a_color * u_tint;
  albedo *= albedo;
  float facing = dot(n, u_toSun);
  // Sky light comes more from above: faces turned down get less of it.
  float sky = 0.75 + 0.25 * n.y;
  v_unshadowed = albedo * u_ambient * sky + u_emission * a_emission;
  v_direct = albedo * u_sunColor * max(facing, 0.0);
  // Faces at a slant to the sun need the larger push off their own shadow.
  float push = u_shadowOffset * (0.4 + 0.6 * (1.0 - clamp(facing, 0.0, 1.0)));
  v_shadow = (u_shadowMatrix * vec4(world.xyz + n * push, 1.0)).xyz;
  v_eye = (u_view * world).xyz;
#if LAMPS
  v_world = world.xyz;
  v_albedo = albedo * (0.55 + 0.45 * n.y);
#endif
  gl_Position = u_viewProjection * world;
}
)";

// Prefixed with "#version 300 es" and definitions of SHADOW_TAPS (0, 1 or 9) and LAMPS (0 or
// kMaxLamps) by the renderer: one program for each mix, since a software driver runs every side
// of a branch that may differ between pixels, taps it never needs included. Lamps light
// within their range, fading with the cube of what is left of it; unused ones are
// black. The faces' turn is taken per vertex, as how far each looks up.
const char* const kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;    // 1 / map size
uniform float u_shadowStrength; // 0 for a renderer that receives none
uniform vec3 u_fogColor;        // as seen
uniform vec2 u_fog;             // start, 1 / (end - start); 0 in y for none
uniform float u_seeThrough;     // 1 - opacity; 0, the default, is opaque
flat in vec3 v_unshadowed;
flat in vec3 v_direct;
in vec3 v_shadow;
in vec3 v_eye;
out vec4 o_color;
#if LAMPS
uniform vec4 u_lamp[LAMPS];       // position, and 1 / range squared
uniform vec3 u_lampColor[LAMPS];  // linear, times intensity
in vec3 v_world;
flat in vec3 v_albedo;
vec3 Lamps() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < LAMPS; ++i) {
    vec3 d = u_lamp[i].xyz - v_world;
    float fade = clamp(1.0 - dot(d, d) * u_lamp[i].w, 0.0, 1.0);
    sum += u_lampColor[i] * (fade * fade * fade);
  }
  return v_albedo * sum;
}
#else
vec3 Lamps() { return vec3(0.0); }
#endif
#if SHADOW_TAPS == 0
float Sunlit() { return 1.0; }
#else
float Sunlit() {
  // Beyond the map is lit; as steps, not a branch.
  vec3 p = v_shadow;
  float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0) * step(p.z, 1.0);
#if SHADOW_TAPS == 1
  float sum = texture(u_shadowMap, p);
#else
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      sum += texture(u_shadowMap, p + vec3(vec2(x, y) * u_shadowTexel * 1.5, 0.0));
  sum /= 9.0;
#endif
  return mix(1.0, sum, inside);
}
#endif
void main() {
  float lit = mix(1.0, Sunlit(), u_shadowStrength);
  vec3 color = sqrt(v_unshadowed + v_direct * lit + Lamps());
  float haze = clamp((length(v_eye) - u_fog.x) * u_fog.y, 0.0, 1.0);
  o_color = vec4(mix(color, u_fogColor, haze * haze * (3.0 - 2.0 * haze)), 1.0 - u_seeThrough);
}
)";

const char* const kPositionVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// The view ray is worked out at the corners only: points of the far plane run linearly across
// the screen, so interpolation gives every pixel its own.
const char* const kScreenVertex = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_eye;
out vec2 v_uv;
out vec3 v_ray;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  vec4 far = u_inverseViewProjection * vec4(p * 2.0 - 1.0, 1.0, 1.0);
  v_ray = far.xyz / far.w - u_eye;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Ambient occlusion from depth alone: pairs of neighbours on opposite sides of a pixel, on a
// disc of a fixed size in metres. A flat surface seen at a slant has one neighbour nearer and
// one further; only a crease, where both are nearer, darkens. Worked out for one pixel of each
// two by two, into a picture of half the size that the post pass reads filtered: a crease's
// shade is soft, and this is most of the post pass's work.
// Prefixed with "#version 300 es" and a definition of OCCLUSION_PAIRS (2: across and up; 4: the
// diagonals too) by the renderer.
const char* const kOcclusionFragment = R"(
precision highp float;
precision highp sampler2D;  // depth read at low precision turns slopes into steps
uniform sampler2D u_depth;      // the whole picture's
uniform vec2 u_clip;            // near, far
uniform float u_pixelsPerMetre; // at a distance of 1 m, in the whole picture
uniform float u_radius;
uniform float u_strength;
out vec4 o_color;
// The picture's depth is read texel by texel, whole pixels from this one: a software driver
// filters every texture() read, and at exact texel centres there is nothing to filter.
ivec2 centre;  // the pixel of the whole picture that this one stands for
float Distance(ivec2 off) {
  ivec2 p = clamp(centre + off, ivec2(0), textureSize(u_depth, 0) - 1);
  float d = texelFetch(u_depth, p, 0).r * 2.0 - 1.0;
  return 2.0 * u_clip.x * u_clip.y / (u_clip.y + u_clip.x - d * (u_clip.y - u_clip.x));
}
const vec2 kPairs[4] = vec2[4](vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(0.7, 0.7), vec2(0.7, -0.7));
void main() {
  centre = ivec2(gl_FragCoord.xy) * 2;
  // The sky has no creases; its pairs would read the far plane.
  float open = step(1.0, texelFetch(u_depth, centre, 0).r);
  float z = Distance(ivec2(0));
  float reach = u_radius * u_pixelsPerMetre / z;
  // Under a pixel and a half the pairs would sit on the pixel itself: no occlusion.
  float some = step(1.5, reach) * (1.0 - open);
  reach = clamp(reach, 1.5, 18.0);
  float dark = 0.0;
  for (int i = 0; i < OCCLUSION_PAIRS; ++i) {
    // Whole pixels, so that both neighbours of a pair sit at the same distance: the depth
    // is read without filtering, and a lopsided pair would see a slope as a crease.
    ivec2 o = ivec2(floor(kPairs[i] * reach * ((i % 2 == 0) ? 1.0 : 0.6) + 0.5));
    float a = z - Distance(o);
    float b = z - Distance(-o);
    // Both must be nearer: beside a silhouette only one is, and that is no crease.
    float crease = min(a, b);
    // Neighbours far in front belong to another object, not to a crease of this one.
    float near = 1.0 - smoothstep(u_radius, 3.0 * u_radius, max(a, b));
    dark += clamp(crease / (0.3 * u_radius), 0.0, 1.0) * near;
  }
  o_color = vec4(1.0 - some * u_strength * dark / float(OCCLUSION_PAIRS), 0.0, 0.0, 1.0);
}
)";

// The picture's occlusion, then the grading: exposure, warmth, contrast and saturation, as seen.
// Rain: thin streaks falling across the picture in two layers, near ones longer, sparser and
// faster, each column of a layer at its own pace; drawn only where it rains.
// Prefixed with "#version 300 es" and definitions of OCCLUSION, GRADING and RAIN (0 or 1) by
// the renderer, one program for each mix, for the same reason as the lit meshes'.
const char* const kPostFragment = R"(
precision highp float;
uniform sampler2D u_color;
uniform sampler2D u_occlusion;  // half the picture's size, filtered
uniform vec4 u_grade;           // exposure, saturation, contrast, warmth
uniform float u_rain;           // 0 to 1
uniform float u_time;           // seconds, for the rain's fall
uniform float u_aspect;         // width / height
in vec2 v_uv;
out vec4 o_color;
float Streaks(vec2 p, float columns, float length, float speed, float seed) {
  p.x = p.x * u_aspect + p.y * 0.12;  // a little slant, as in a breeze
  float column = floor(p.x * columns);
  float r = fract(sin(column * 12.9898 + seed) * 43758.5453);
  float y = fract(p.y * 1.3 + u_time * speed * (0.8 + 0.4 * r) + r * 7.0);
  float across = abs(fract(p.x * columns) - 0.5);
  float thin = 1.0 - smoothstep(0.04, 0.12, across);
  // A streak's head is bright and its tail fades; heavier rain lights more of the columns.
  float streak = smoothstep(0.0, 0.01, y) * (1.0 - smoothstep(0.0, length, y));
  return thin * streak * step(r, 0.25 + 0.75 * u_rain);
}
void main() {
  // Texel by texel: the picture is the same size, so there is nothing to filter.
  vec3 c = texelFetch(u_color, ivec2(gl_FragCoord.xy), 0).rgb;
#if OCCLUSION
  c *= texture(u_occlusion, v_uv).r;
#endif
#if RAIN
  float drops = Streaks(v_uv, 70.0, 0.16, 1.6, 3.1) + 0.6 * Streaks(v_uv, 150.0, 0.08, 1.1, 17.0);
  c = mix(c, vec3(0.82, 0.86, 0.9), clamp(drops, 0.0, 1.0) * 0.3 * u_rain);
#endif
#if GRADING
  c *= u_grade.x;
  c *= vec3(1.0 + 0.12 * u_grade.w, 1.0 + 0.02 * u_grade.w, 1.0 - 0.12 * u_grade.w);
  c = (c - 0.5) * u_grade.z + 0.5;
  float grey = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(vec3(grey), c, u_grade.y);
#endif
  o_color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// The sky, painted over the clear colour before anything else is drawn: the clear colour
// overhead, fading into the haze at the horizon, so that the hazed far ground meets it without
// a line. Drawn first, it costs one cheap pass; worked out after the meshes, where nothing was
// drawn, it had to read the picture's colour and depth at every pixel.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
uniform vec3 u_horizon;  // the haze's colour
uniform vec3 u_zenith;   // the camera's clear colour
in vec2 v_uv;
in vec3 v_ray;           // from the eye through this pixel, in world space
out vec4 o_color;
void main() {
  float up = normalize(v_ray).y;
  o_color = vec4(mix(u_horizon, u_zenith, smoothstep(-0.02, 0.35, up)), 1.0);
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;  // the picture's pixels
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_size.x * 2.0 - 1.0, 1.0 - a_position.y / u_size.y * 2.0, 0.0, 1.0);
}
)";

// World canvases, their pixels already taken into world space.
const char* const kWorldUiVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_image;
uniform int u_textured;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
// Vertices with negative coordinates are plain colour, in a batch that has a picture too.
void main() { o_color = u_textured == 1 && v_uv.x >= 0.0 ? texture(u_image, v_uv) * v_color : v_color; }
)";

// Particles and ribbons, lit and tinted on the CPU; only the haze is added here, as on the
// meshes, so that far smoke fades with what stands behind it.
const char* const kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform mat4 u_view;
uniform vec3 u_fogColor;  // as seen
uniform vec2 u_fog;       // start, 1 / (end - start); 0 in y for none
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  float haze = clamp((length((u_view * vec4(a_position, 1.0)).xyz) - u_fog.x) * u_fog.y, 0.0, 1.0);
  v_color = vec4(mix(a_color.rgb, u_fogColor, haze * haze * (3.0 - 2.0 * haze)), a_color.a);
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// A particle's uv runs from -1 to 1 across its quad: opaque at the centre, fading to nothing
// at the rim and beyond, so the quad's corners never show. Ribbons carry uv 0: solid.
const char* const kEffectFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  float soft = clamp(1.0 - dot(v_uv, v_uv), 0.0, 1.0);
  o_color = vec4(v_color.rgb, v_color.a * soft * soft);
}
)";

// The outline's mask: every marked silhouette in white.
const char* const kOutlineMaskFragment = R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

const char* const kFullScreenVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The widest of the texels within u_radius along u_axis.
const char* const kOutlineSpreadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_source;
uniform ivec2 u_axis;
uniform int u_radius;
out vec4 o_color;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(u_source, 0) - 1;
  float most = 0.0;
  for (int i = -u_radius; i <= u_radius; ++i)
    most = max(most, texelFetch(u_source, clamp(at + u_axis * i, ivec2(0), last), 0).r);
  o_color = vec4(most);
}
)";

// The second, upright spread, kept only outside the silhouette, in the line's colour.
const char* const kOutlineLineFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_source;
uniform sampler2D u_mask;
uniform int u_radius;
uniform vec4 u_color;
out vec4 o_color;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  if (texelFetch(u_mask, at, 0).r > 0.5) discard;
  ivec2 last = textureSize(u_source, 0) - 1;
  float most = 0.0;
  for (int i = -u_radius; i <= u_radius; ++i)
    most = max(most, texelFetch(u_source, clamp(at + ivec2(0, i), ivec2(0), last), 0).r);
  if (most < 0.5) discard;
  o_color = u_color;
}
)";

}  // namespace engine::render::shaders
