/*
 * Makes GL names, builds shader programs and keeps offscreen targets at their wanted size. A
 * program goes from two sources through compiling and linking, and a fault in either step throws
 * with GL's log. A target is rebuilt as a whole, textures first and then the framebuffer that
 * joins them. All of it needs a current GL context.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace engine::render {
namespace gl {
namespace {
GLuint Generated(void (*generate)(GLsizei, GLuint*)) {
  GLuint id = 0;
  generate(1, &id);
  return id;
}
}  // namespace
GLuint NewBuffer() { return Generated(glGenBuffers); }
GLuint NewTexture() { return Generated(glGenTextures); }
GLuint NewFramebuffer() { return Generated(glGenFramebuffers); }
GLuint NewVertexArray() { return Generated(glGenVertexArrays); }
}  // namespace gl

namespace {
GLuint Compile(GLenum kind, std::string_view source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed along because a string_view need not end in a null.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}
}  // namespace

Program BuildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  // Owned from here on, so the throw below frees the program too.
  Program program(glCreateProgram());
  glAttachShader(program.get(), vs);
  glAttachShader(program.get(), fs);
  glLinkProgram(program.get());
  // GL keeps an attached shader until its program is deleted, so these only give up the names.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shaders do not link: ") + log);
  }
  return program;
}

namespace {
// A new texture of that format and size, clamped at its edges, left bound.
void StoreTexture(Texture& texture, GLenum format, int w, int h, GLint filter) {
  // Storage from glTexStorage2D cannot be resized, so a new size needs a new name; Reset deletes
  // the old one.
  texture.Reset(gl::NewTexture());
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

void Target::Ensure(int w, int h, bool withDepth, GLenum withDepthFormat) {
  const GLenum wanted = withDepth ? withDepthFormat : 0;
  // Without depth the wanted format is 0, whatever format was passed, so such calls match on size
  // alone. Returning here leaves the bindings untouched, while a rebuild leaves the new
  // framebuffer bound.
  if (framebuffer && width == w && height == h && depthFormat == wanted) return;
  width = w, height = h, depthFormat = wanted;
  StoreTexture(color, GL_RGBA8, w, h, GL_LINEAR);
  depth.Reset();
  // Nearest, since GLES 3 does not filter depth textures linearly unless they compare.
  if (withDepth) StoreTexture(depth, withDepthFormat, w, h, GL_NEAREST);
  framebuffer.Reset(gl::NewFramebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
  if (withDepth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.get(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("an offscreen picture could not be made");
}

}  // namespace engine::render
