// Full-screen work: ambient occlusion and grading, the interface (on the screen and on world
// canvases), and the copy to the window.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/culling.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shaders.h"

namespace engine::render {

using namespace graphics;

// DrawMeshes calls this straight after its clear. The screen triangle sits at one fixed depth, so
// depth test and writes are off: the cleared depth stays as it was, and meshes at any distance
// still draw over the sky.
void Renderer::Impl::PaintSky(const View& v, const Environment& env) {
  if (!skyProgram) skyProgram = BuildProgram(shaders::kScreenVertex, shaders::kSkyFragment);
  glUseProgram(skyProgram.get());
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const Color zenith = v.camera->clearColor;
  glUniform3f(At(skyProgram, "u_horizon"), env.fogColor.r, env.fogColor.g, env.fogColor.b);
  glUniform3f(At(skyProgram, "u_zenith"), zenith.r, zenith.g, zenith.b);
  const Mat4 inverse = glm::inverse(v.viewProjection);
  glUniformMatrix4fv(At(skyProgram, "u_inverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
  const Vec3 eye = v.camera->transform().position();
  glUniform3f(At(skyProgram, "u_eye"), eye.x, eye.y, eye.z);
  DrawScreenTriangle(emptyVao);
  glBindVertexArray(0);
  // Only the depth state is put back here; DrawMeshes sets culling and blending itself right after
  // the call.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

// Takes the scene picture into the final one, through one shader pass that holds just the effects
// in use, or as a plain copy when there are none.
void Renderer::Impl::PostProcess(const View& v, const Environment* env, bool effects, double time) {
  // The camera may leave either effect out of its own picture.
  const bool grade = effects && env && env->colorGrading && (!v.camera || v.camera->colorGrading);
  const bool occlude = effects && env && env->ambientOcclusion && v.camera && v.camera->ambientOcclusion;
  // Rain depends on neither the effects switch nor the camera's own choices.
  const bool rain = env && env->rain > 0;
  if (!grade && !occlude && !rain) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, final.framebuffer.get());
    glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, final.width, final.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return;
  }
  // Each of the three flags needs env, so it is not null from here on; occlude also promises
  // Occlude a camera.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Occlude binds its own framebuffer, viewport and program, so it must run before those of the
  // final picture are set.
  if (occlude) Occlude(v, *env);
  glBindFramebuffer(GL_FRAMEBUFFER, final.framebuffer.get());
  glViewport(0, 0, final.width, final.height);
  // One bit for each effect, as the key of the program: occlusion with rain is 1 | 4 = 5, which
  // unpacks below to OCCLUSION 1, GRADING 0, RAIN 1. Each mix is built once, when first needed.
  const int passes = (occlude ? 1 : 0) | (grade ? 2 : 0) | (rain ? 4 : 0);
  auto [it, made] = this->post.try_emplace(passes);
  if (made) {
    // The version directive must come before everything else in a shader, so the definitions go
    // between it and the shared body.
    const std::string fragment = "#version 300 es\n#define OCCLUSION " + std::to_string(passes & 1) +
                                 "\n#define GRADING " + std::to_string((passes >> 1) & 1) + "\n#define RAIN " +
                                 std::to_string((passes >> 2) & 1) + "\n" + shaders::kPostFragment;
    it->second = BuildProgram(shaders::kScreenVertex, fragment);
  }
  const Program& post = it->second;
  glUseProgram(post.get());
  BindSampler(post, "u_color", 0, scene.color.get());
  if (occlude) BindSampler(post, "u_occlusion", 1, occlusion.color.get());
  glUniform4f(At(post, "u_grade"), env->exposure, env->saturation, env->contrast, env->warmth);
  glUniform1f(At(post, "u_rain"), std::clamp(env->rain, 0.0f, 1.0f));
  // Wrapped in double before the cast: a float near 3600 still steps by about 0.0002 s, but an
  // ever larger time would make the rain stutter.
  glUniform1f(At(post, "u_time"), static_cast<float>(std::fmod(time, 3600.0)));
  glUniform1f(At(post, "u_aspect"), static_cast<float>(final.width) / static_cast<float>(std::max(final.height, 1)));
  DrawScreenTriangle(emptyVao);
  glActiveTexture(GL_TEXTURE0);
}

// Expects depth test, culling and blending to be off already, as PostProcess leaves them.
void Renderer::Impl::Occlude(const View& v, const Environment& env) {
  // Half the size, rounded up: a width of 1281 gives 641 columns, the last of which reads pixel
  // 640 * 2 = 1280, the picture's last.
  occlusion.Ensure((scene.width + 1) / 2, (scene.height + 1) / 2, false);
  glBindFramebuffer(GL_FRAMEBUFFER, occlusion.framebuffer.get());
  glViewport(0, 0, occlusion.width, occlusion.height);
  // Just two variants exist: a setting of 3 or less gives 2 pairs, 4 or more gives 4.
  const int pairs = settings.occlusionPairs >= 4 ? 4 : 2;
  Program& program = occlusionPrograms[pairs == 4 ? 1 : 0];
  if (!program) {
    const std::string fragment =
        "#version 300 es\n#define OCCLUSION_PAIRS " + std::to_string(pairs) + "\n" + shaders::kOcclusionFragment;
    program = BuildProgram(shaders::kFullScreenVertex, fragment);
  }
  glUseProgram(program.get());
  BindSampler(program, "u_depth", 0, scene.depth.get());
  // With a near plane of 0 the shader's distance would come out as 0, and it divides by that
  // distance.
  glUniform2f(At(program, "u_clip"), std::max(v.camera->nearClip, 1e-3f), v.camera->farClip);
  // The projection's y scale is the focal length in half-heights.
  glUniform1f(At(program, "u_pixelsPerMetre"), v.projection[1][1] * static_cast<float>(v.height) * 0.5f);
  // The shader divides by the radius too, so it may not reach 0.
  glUniform1f(At(program, "u_radius"), std::max(env.occlusionRadius, 0.01f));
  glUniform1f(At(program, "u_strength"), std::clamp(env.occlusionStrength, 0.0f, 1.0f));
  DrawScreenTriangle(emptyVao);
}

// Blends over what the final picture already holds, so it has to come after PostProcess, which
// overwrites that picture.
void Renderer::Impl::DrawUi(const UiDrawList& list, Vec2 listSize) {
  if (list.batches.empty() || list.indices.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, final.framebuffer.get());
  glViewport(0, 0, final.width, final.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque picture stays opaque: half-clear paint over alpha
  // 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ui.get());
  glUniform2f(At(ui, "u_size"), listSize.x, listSize.y);
  // Clip boxes are in the list's units but scissors in picture pixels: a list 1920 wide on a
  // picture 960 wide scales by 0.5. DrawUiBatches reads this, and it goes back to 1 afterwards.
  uiScale = {static_cast<float>(final.width) / listSize.x, static_cast<float>(final.height) / listSize.y};
  glBindVertexArray(uiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
               GL_STREAM_DRAW);
  // The index buffer binding belongs to the vertex array, so uiVao must be bound before this
  // upload.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  DrawUiBatches(ui, list.batches, list.indices.size(), true);
  uiScale = Vec2(1);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// Textures are kept by the image's address and uploaded again only when its version differs. The
// texture is left bound on the active unit, which the caller draws with.
const UiTexture& Renderer::Impl::TextureOf(const Image& image) {
  UiTexture& t = uiTextures[&image];
  if (!t.texture) {
    t.texture.Reset(gl::NewTexture());
    glBindTexture(GL_TEXTURE_2D, t.texture.get());
    // Only level 0 is ever uploaded, so the filter must not ask for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, t.texture.get());
  if (t.version != image.version) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    t.version = image.version;
  }
  return t;
}

void Renderer::Impl::DrawUiBatches(const Program& program, std::span<const UiBatch> batches, std::size_t indices,
                                   bool clips) {
  glUniform1i(At(program, "u_image"), 0);
  const GLint texturedAt = At(program, "u_textured");
  glActiveTexture(GL_TEXTURE0);
  for (const UiBatch& batch : batches) {
    // A batch reaching past the uploaded indices is dropped whole: first 290 and count 12 need
    // 302, too many for a list of 300.
    if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > indices) continue;
    if (clips && batch.clipped) {
      if (batch.clip.width <= 0 || batch.clip.height <= 0) continue;
      glEnable(GL_SCISSOR_TEST);
      // Scissor boxes count from the bottom row; the list counts from the top.
      const float x = batch.clip.x * uiScale.x, y = batch.clip.y * uiScale.y;
      const float w = batch.clip.width * uiScale.x, h = batch.clip.height * uiScale.y;
      // In a picture 720 high at scale 1, a box at y 100 and 50 high starts at row 720 - 100 - 50
      // = 570.
      glScissor(static_cast<GLint>(std::lround(x)), static_cast<GLint>(std::lround(final.height - y - h)),
                static_cast<GLsizei>(std::lround(w)), static_cast<GLsizei>(std::lround(h)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const Image* image = batch.image;
    // The upload reads width * height * 4 bytes, so an image holding fewer is drawn in plain
    // vertex colour. The cast comes first so that the product is not worked out in int.
    const bool textured = image && image->width > 0 && image->height > 0 &&
                          image->rgba.size() >= static_cast<std::size_t>(image->width) * image->height * 4;
    glUniform1i(texturedAt, textured ? 1 : 0);
    if (textured) TextureOf(*image);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   gl::Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
  // Clears and blits obey the scissor as well, so one left on would cut the passes that follow.
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Impl::Present(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The whole picture, as large as fits, centred; bars where the shapes differ.
  const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(final.width),
                               static_cast<float>(windowHeight) / static_cast<float>(final.height));
  // A 1280 by 720 picture in a 1600 by 1200 window scales by min(1.25, 1.67) = 1.25 to 1600 by
  // 900, with bars of 150 above and below.
  const int w = static_cast<int>(static_cast<float>(final.width) * scale);
  const int h = static_cast<int>(static_cast<float>(final.height) * scale);
  const int x = (windowWidth - w) / 2, y = (windowHeight - h) / 2;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, final.framebuffer.get());
  glBlitFramebuffer(0, 0, final.width, final.height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                    w == final.width && h == final.height ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine::render
