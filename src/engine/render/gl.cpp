#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace engine::render {
namespace gl {
GLuint NewBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return id;
}
GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return id;
}
GLuint NewFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return id;
}
GLuint NewVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return id;
}
}  // namespace gl

namespace {
GLuint Compile(GLenum kind, std::string_view source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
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
  Program program(glCreateProgram());
  glAttachShader(program.get(), vs);
  glAttachShader(program.get(), fs);
  glLinkProgram(program.get());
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

void Target::Ensure(int w, int h, bool withDepth, GLenum withDepthFormat) {
  const GLenum wanted = withDepth ? withDepthFormat : 0;
  if (framebuffer && width == w && height == h && depthFormat == wanted) return;
  width = w, height = h, depthFormat = wanted;
  color.Reset(gl::NewTexture());
  glBindTexture(GL_TEXTURE_2D, color.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  depth.Reset();
  if (withDepth) {
    depth.Reset(gl::NewTexture());
    glBindTexture(GL_TEXTURE_2D, depth.get());
    glTexStorage2D(GL_TEXTURE_2D, 1, withDepthFormat, w, h);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  framebuffer.Reset(gl::NewFramebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
  if (withDepth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.get(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("an offscreen picture could not be made");
}

}  // namespace engine::render
