#pragma once
// The GL side of this folder only: handles that free themselves, and shader building.

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <string_view>
#include <utility>

namespace engine::render {

// One GL name with its deleter; moves, never copies.
template <void (*Delete)(GLuint)>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint id) : id_(id) {}
  GlName(GlName&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  GlName& operator=(GlName&& o) noexcept {
    if (this != &o) Reset(std::exchange(o.id_, 0));
    return *this;
  }
  ~GlName() { Reset(); }
  void Reset(GLuint id = 0) {
    if (id_) Delete(id_);
    id_ = id;
  }
  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
};

namespace gl {
inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }
GLuint NewBuffer();
GLuint NewTexture();
GLuint NewFramebuffer();
GLuint NewVertexArray();

// GL takes a byte offset into the bound buffer in the place of a pointer.
inline const void* Offset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }
}  // namespace gl

using Buffer = GlName<gl::DeleteBuffer>;
using Texture = GlName<gl::DeleteTexture>;
using Framebuffer = GlName<gl::DeleteFramebuffer>;
using VertexArray = GlName<gl::DeleteVertexArray>;
using Program = GlName<gl::DeleteProgram>;

// Compiles and links; a fault is a programming error here, so it throws with the GL log.
Program BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

// A colour picture with an optional depth texture, drawn into and read from.
struct Target {
  int width = 0, height = 0;
  GLenum depthFormat = 0;  // the depth texture's, 0 without one
  Texture color, depth;
  Framebuffer framebuffer;
  // Makes or remakes it at this size; withDepth adds a sampled depth texture of that format.
  void Ensure(int w, int h, bool withDepth, GLenum withDepthFormat = GL_DEPTH_COMPONENT24);
};

}  // namespace engine::render
