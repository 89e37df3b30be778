/*
 * Manages offscreen pictures and the pool that lends them out again from one picture to the next.
 * A borrower holds a shared pointer, and its reference count tells the pool whether the target is
 * free. Making or drawing into a target changes GL bindings, which a saved state can put back.
 */
#include "engine/render/target.h"

#include <algorithm>
#include <vector>

namespace gl {
namespace {

// One triangle that covers the viewport, made without any vertex data.
constexpr std::string_view kFillVertexShader = R"(
uniform vec2 flip;
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4((uv * 2.0 - 1.0) * flip, 0.0, 1.0);
})";

constexpr std::string_view kFillFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

struct PoolEntry {
  std::shared_ptr<Target> target;
  std::uint64_t lastPicture = 0;
};

std::vector<PoolEntry> pool;

}  // namespace

Target::Target(glm::ivec2 size) : size(size) {
  // Allocates for the texture bound at this moment, so it depends on `image` having been bound
  // when it was constructed.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Name(), 0);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

Target::~Target() { Seal(); }

void Target::Seal() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  // The destructor seals again; GL ignores the deletion of name 0.
  framebuffer = depth = 0;
}

std::shared_ptr<Target> Target::Borrow(glm::ivec2 size) {
  const auto idle = std::ranges::find_if(
      pool, [&](const PoolEntry& entry) { return entry.target.use_count() == 1 && entry.target->size == size; });
  PoolEntry& entry = idle != pool.end() ? *idle : pool.emplace_back(PoolEntry{std::make_shared<Target>(size)});
  entry.lastPicture = pictureNumber;
  return entry.target;
}

void Target::TrimPool() {
  // A target that is still held elsewhere outlives its pool entry.
  std::erase_if(pool, [](const PoolEntry& entry) { return entry.lastPicture != pictureNumber; });
}

void Target::DrawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::FillViewport(Rows destination) const {
  static const Program program(kFillVertexShader, kFillFragmentShader);
  program.Use();
  // With -1, the first row of the picture lands at the top of the viewport; with 1 it lands at the
  // bottom, where row 0 of a texture is.
  program.Set("flip", Vec2(1, destination == Rows::TopFirst ? 1 : -1));
  glBindTexture(GL_TEXTURE_2D, image.Name());
  // The shader works from the vertex number alone, so no vertex array is needed.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;
}

SavedState::SavedState() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VIEWPORT, viewport);
}

// The bound texture is not put back, which `Texture::Source::Prepare` permits.
SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  Switch(GL_BLEND, blend);
  Switch(GL_SCISSOR_TEST, scissor);
}

}  // namespace gl
