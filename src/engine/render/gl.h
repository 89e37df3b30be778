#pragma once

// Thin owners of OpenGL objects. Only the engine's own .cpp files include this.

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace gl {

/// The draw calls made since the renderer began the current picture.
inline int drawCalls = 0;
/// Counts the pictures begun, so that a live texture is drawn once for each.
inline std::uint64_t pictureNumber = 0;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

inline void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

/// Base of the objects that own something in the driver.
class Owner {
 protected:
  Owner() = default;
  ~Owner() = default;

 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
};

/// A vertex and a fragment shader, linked. The version and precision lines are added here.
class Program : Owner {
 public:
  Program(std::string_view vertexShader, std::string_view fragmentShader);
  ~Program();

  void Use() const;
  /// Sets a uniform of the program in use.
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint name;
};

/// One input of a vertex shader. Bytes arrive as 0 to 1.
struct Attribute {
  int size;
  GLenum type;
  std::size_t offset;
};

/// Indexed triangles that are filled anew for each picture.
class TriangleStream : Owner {
 public:
  /// The attributes take the shader locations 0, 1, 2...
  TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
  ~TriangleStream();

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  GLuint layout = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
};

/// A filtered texture object, left bound and without storage.
class Image : Owner {
 public:
  explicit Image(Sampling sampling = {});
  ~Image();

  GLuint Name() const { return name; }

 private:
  GLuint name = 0;
};

}  // namespace gl
