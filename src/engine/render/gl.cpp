/*
 * Wraps shader programs, vertex and index buffers and textures, each created in a constructor and
 * deleted in the matching destructor. A Program compiles two shaders, links them and throws
 * FatalError with the driver's log if either step fails. A TriangleStream records its attribute
 * layout once; from then on Upload refills both buffers and Draw issues ranges of what was
 * uploaded last.
 */
#include "engine/render/gl.h"

#include <string>

#include "engine/core/fault.h"

namespace gl {
namespace {

void Attach(GLuint program, GLenum kind, std::string_view body) {
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[512] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Once attached, the shader is only marked by this; the driver keeps it until the program lets
  // go of it, so its name need not be stored.
  glDeleteShader(shader);
  if (!compiled) throw FatalError(std::string("A shader does not compile: ") + log);
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader) : name(glCreateProgram()) {
  Attach(name, GL_VERTEX_SHADER, vertexShader);
  Attach(name, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[512] = "";
  glGetProgramInfoLog(name, sizeof log, nullptr, log);
  throw FatalError(std::string("Shaders do not link: ") + log);
}

Program::~Program() { glDeleteProgram(name); }

void Program::Use() const { glUseProgram(name); }

// A uniform that is unknown, or that the linker dropped, has location -1, which glUniform calls
// ignore without an error.
void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

TriangleStream::TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &layout);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // The layout must be bound first: it remembers the index buffer bound after it, and for each
  // attribute the vertex buffer that is bound when glVertexAttribPointer runs.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  for (const auto& [size, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, size, type, type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(offset));
  }
}

TriangleStream::~TriangleStream() {
  glDeleteVertexArrays(1, &layout);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void TriangleStream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
  glBindVertexArray(layout);
  // Binding the layout brings back its index buffer but not GL_ARRAY_BUFFER, so the vertex buffer
  // is bound by hand.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void TriangleStream::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(layout);
  // The last argument is a byte offset into the index buffer: a firstIndex of 6 gives 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++drawCalls;
}

Image::Image(Sampling sampling) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // GL's default filter for shrinking expects mipmaps, so a texture with a single level would be
  // incomplete and sample as black without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

Image::~Image() { glDeleteTextures(1, &name); }

}  // namespace gl
