#include "engine/render/target.h"

#include <algorithm>
#include <vector>

namespace gl {
namespace {

constexpr int kSamples = 4;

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

/// Keeps targets from one picture to the next, since making them is slow.
template <class T>
class Pool {
 public:
  std::shared_ptr<T> Borrow(glm::ivec2 size) {
    auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.target.use_count() == 1 && entry.target->Size() == size; });
    Entry& entry = found != entries.end() ? *found : entries.emplace_back(Entry{std::make_shared<T>(size)});
    entry.lastPicture = pictureNumber;
    return entry.target;
  }

  void Trim() {
    std::erase_if(entries, [](const Entry& entry) { return entry.lastPicture != pictureNumber; });
  }

 private:
  struct Entry {
    std::shared_ptr<T> target;
    std::uint64_t lastPicture = 0;
  };

  std::vector<Entry> entries;
};

Pool<Target> targets;
Pool<SampledTarget> sampledTargets;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Target::Target(glm::ivec2 size) : size(size) {
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Name(), 0);
}

Target::~Target() { glDeleteFramebuffers(1, &framebuffer); }

std::shared_ptr<Target> Target::Borrow(glm::ivec2 size) { return targets.Borrow(size); }

void Target::DrawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::FillViewport(Rows destination) const {
  static const Program program(kFillVertexShader, kFillFragmentShader);
  program.Use();
  program.Set("flip", Vec2(1, destination == Rows::TopFirst ? 1 : -1));
  glBindTexture(GL_TEXTURE_2D, image.Name());
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;
}

SampledTarget::SampledTarget(glm::ivec2 size) : size(size) {
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(2, storage);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(storage[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(storage[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

SampledTarget::~SampledTarget() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(2, storage);
}

std::shared_ptr<SampledTarget> SampledTarget::Borrow(glm::ivec2 size) { return sampledTargets.Borrow(size); }

void SampledTarget::DrawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void SampledTarget::Resolve(const Target& into) const {
  into.DrawInto();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void TrimTargetPools() {
  targets.Trim();
  sampledTargets.Trim();
}

SavedState::SavedState() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VIEWPORT, viewport);
}

SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  Switch(GL_BLEND, blend);
  Switch(GL_SCISSOR_TEST, scissor);
}

}  // namespace gl
