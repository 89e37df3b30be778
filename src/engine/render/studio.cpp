#include "engine/render/studio.h"

#include <optional>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/cast.h"
#include "engine/render/target.h"
#include "engine/scene/node.h"

namespace {

/// Four pixels for each one shown keep fine parts smooth, and the picture sharp while it slides or pops up.
constexpr float kStillDetail = 2;
/// Less for what is drawn again for every picture: its motion hides the difference.
constexpr float kLiveDetail = 1.5f;

glm::ivec2 PixelSize(Vec2 canvasSize, float detail) {
  return glm::max(glm::round(canvasSize * Screen::PixelsPerUnit()), 1.0f) * detail;
}

/// The pixels that the camera of a set draws.
class CameraSource : public Texture::Source {
 public:
  glm::ivec2 Size() const override { return target ? target->Size() : glm::ivec2(0); }

 protected:
  bool Has(glm::ivec2 size) const { return target && target->Size() == size; }

  void Shoot(Node& set, glm::ivec2 size) {
    const gl::SavedState saved;
    if (!Has(size)) target.emplace(size);
    Cast cast;
    cast.Gather(set);
    if (!cast.Cameras().empty()) cast.Film(*cast.Cameras().front(), *target);
  }

  unsigned Name() const { return target ? target->TextureName() : 0; }

  std::optional<gl::Target> target;
};

class LiveSource : public CameraSource {
 public:
  LiveSource(Node& set, Vec2 size) : set(set), size(size) {}

  unsigned Prepare() override {
    if (set && std::exchange(lastPicture, gl::pictureNumber) != gl::pictureNumber)
      Shoot(*set, PixelSize(size, kLiveDetail));
    return Name();
  }

 private:
  Ref<Node> set;
  Vec2 size;
  std::uint64_t lastPicture = 0;
};

class StillSource : public CameraSource {
 public:
  StillSource(Vec2 size, std::function<void(Node&)> build) : size(size), build(std::move(build)) {}

  unsigned Prepare() override {
    if (const glm::ivec2 pixels = PixelSize(size, kStillDetail); !Has(pixels)) {
      const WakeLater neverInTime;  // The model is gone before any of its components could wake.
      Node set;
      build(set);
      Shoot(set, pixels);
      target->Seal();
    }
    return Name();
  }

 private:
  Vec2 size;
  std::function<void(Node&)> build;
};

}  // namespace

Texture Studio::Picture() {
  if (!picture) picture = Texture(std::make_shared<LiveSource>(GetNode(), size));
  return picture;
}

Texture Photograph(Vec2 size, std::function<void(Node&)> build) {
  return Texture(std::make_shared<StillSource>(size, std::move(build)));
}
