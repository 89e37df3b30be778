#include "engine/render/cast.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/studio.h"
#include "engine/render/target.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

void Cast::Gather(const Node& node) {
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      drawables.push_back(drawable);
    } else if (auto* camera = dynamic_cast<Camera*>(component.get())) {
      cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
  }
  for (const auto& child : node.Children()) {
    // An interface tree can hold thousands of nodes, and nothing in it is for the cameras.
    if (child->IsActiveSelf() && !child->Find<Studio>() && !child->Find<Canvas>()) Gather(*child);
  }
}

/// First the opaque things, grouped to share draw calls, then the rest from far to near.
std::vector<Drawable*> Cast::InDrawingOrder(const Camera& camera) const {
  std::vector<Drawable*> seen;
  std::ranges::copy_if(drawables, std::back_inserter(seen), [&](const Drawable* drawable) {
    return (camera.layers >> drawable->GetNode().layer & 1) && drawable->material.color.a > 0;
  });
  std::ranges::stable_sort(seen, {}, [eye = camera.GetNode().Position()](const Drawable* drawable) {
    const Material& material = drawable->material;
    const float nearness = material.SeeThrough() ? -glm::distance(eye, drawable->GetNode().Position()) : 0;
    return std::tuple(material.SeeThrough(), material.order, nearness, !material.lit, material.texture.Id());
  });
  return seen;
}

void Cast::Film(const Camera& camera, Vec2 size) const { Draw(camera, size, Mat4(1)); }

void Cast::Film(const Camera& camera, const gl::Target& target) const {
  target.DrawInto();
  glDisable(GL_SCISSOR_TEST);
  gl::Clear(camera.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Mat4 topRowFirst = glm::scale(Mat4(1), Vec3(1, -1, 1));
  Draw(camera, target.Size(), topRowFirst);
}

void Cast::Draw(const Camera& camera, Vec2 size, const Mat4& flip) const {
  const std::vector<Drawable*> seen = InDrawingOrder(camera);
  // A texture may itself be a picture of a model, which needs the batch before this picture fills it.
  for (const Drawable* drawable : seen) drawable->material.texture.Bind();

  static MeshBatch batch;
  const Mat4 cameraToWorld = camera.CameraToWorld();
  batch.Begin(glm::inverse(cameraToWorld), 2 * std::tan(camera.fieldOfView * kDegToRad / 2) / size.y);
  for (Drawable* drawable : seen) batch.Add(drawable->ShapeFor(cameraToWorld), drawable->material);
  batch.Draw(flip * camera.Projection(size.x / size.y));
}
