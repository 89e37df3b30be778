#include "scenes/props/racket_mesh.h"

#include <array>

#include "data/racket_data.h"
#include "engine/anim/curve.h"
#include "engine/render/shapes.h"

namespace {

/// What tells one kind of racket from another. Lengths are in metres.
struct Build {
  Vec2 headRadii;
  /// 2 gives an ellipse, and more a squarer head.
  float squareness;
  float handleLength;
  /// Half the handle's width and half its depth, from its neck (0) to its butt (1).
  Curve halfWidth;
  Curve halfDepth;
};

constexpr float kBladeThickness = 0.007f;
constexpr float kRubberThickness = 0.0035f;
/// The rubber is cut straight across at this height, and the handle begins there.
constexpr float kRubberEnd = -0.064f;
constexpr float kNeckLength = 0.03f;
constexpr int kHandleRows = 14;

const Curve kThumbSlope{{0, 0.004f}, {0.22f, 0.012f, Ease::Out}, {1, 0.013f}};

// In the order of racketModelNumber: cork pen-hold, straight, flared, anatomic, short pen-hold.
const Build kBuilds[] = {
    {{0.067f, 0.082f},
     2.9f,
     0.1f,
     {{0, 0.0125f}, {1, 0.0135f}},
     {{0, 0.004f}, {0.08f, 0.02f}, {0.3f, 0.02f}, {1, 0.012f}}},
    {{0.075f, 0.08f}, 2.1f, 0.112f, {{0, 0.0145f}, {1, 0.0145f}}, kThumbSlope},
    {{0.075f, 0.08f}, 2.1f, 0.112f, {{0, 0.014f}, {0.4f, 0.0125f, Ease::Out}, {1, 0.0195f, Ease::In}}, kThumbSlope},
    {{0.075f, 0.08f},
     2.1f,
     0.112f,
     {{0, 0.013f}, {0.22f, 0.0125f}, {0.5f, 0.016f, Ease::InOut}, {0.76f, 0.0135f, Ease::InOut}, {1, 0.018f, Ease::In}},
     kThumbSlope},
    {{0.076f, 0.081f}, 2, 0.088f, {{0, 0.0125f}, {1, 0.0175f}}, kThumbSlope},
};

/// The regions of a skin, in its own units from the top left; see art/rackets/README.md.
namespace skin {

constexpr Vec2 kSize{576, 256};
constexpr float kUnitsPerMetre = 1500;
constexpr Vec2 kForehand{128, 116}, kBackhand{448, 116};
/// The height on the blade of the middle of a face's design.
constexpr float kDesignHeight = 0.008f;
constexpr Rect kHandle{262, 2, 52, 168}, kWood{262, 182, 52, 20}, kPlies{280, 210, 16, 20}, kSponge{280, 244, 16, 0};

/// The point of a region for `at` from (0, 0) to (1, 1).
Vec2 In(Rect region, Vec2 at) { return (region.Min() + glm::clamp(at, 0.f, 1.f) * region.Size()) / kSize; }

}  // namespace skin

float SignedPower(float value, float exponent) { return std::copysign(std::pow(std::abs(value), exponent), value); }

/// A point of a rounded square, `angle` radians clockwise from its top.
Vec2 Squircle(float angle, float squareness) {
  return {SignedPower(std::sin(angle), 2 / squareness), SignedPower(std::cos(angle), 2 / squareness)};
}

/// The right side of the head, from its top down to the end of the rubber.
shapes::Outline HeadSide(const Build& build) {
  constexpr int kSteps = 20;
  const float lastAngle = std::acos(SignedPower(kRubberEnd / build.headRadii.y, build.squareness / 2));
  shapes::Outline side;
  for (int step = 0; step <= kSteps; ++step) {
    side.push_back(build.headRadii * Squircle(lastAngle * step / kSteps, build.squareness));
  }
  return side;
}

/// The right side of the wood: the head, the shoulder, and the tang that runs through the handle.
shapes::Outline BladeSide(const Build& build) {
  constexpr int kShoulderSteps = 6, kTangSteps = 8;
  const auto tangAt = [&](float along) {
    return Vec2(build.halfWidth(along) + 0.0004f, kRubberEnd - along * build.handleLength);
  };
  shapes::Outline side = HeadSide(build);
  const float neck = kNeckLength / build.handleLength;
  const Vec2 from = side.back(), to = tangAt(neck), bend(to.x + 0.002f, kRubberEnd - kNeckLength / 2);
  for (int step = 1; step <= kShoulderSteps; ++step) {
    const float t = static_cast<float>(step) / kShoulderSteps;
    side.push_back(Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t));
  }
  for (int step = 1; step <= kTangSteps; ++step) side.push_back(tangAt(Lerp(neck, 1.f, float(step) / kTangSteps)));
  return side;
}

shapes::Outline Mirrored(shapes::Outline side) {
  for (std::size_t i = side.size() - 1; i > 0; --i) side.emplace_back(-side[i].x, side[i].y);
  return side;
}

bool IsOnFace(const Vertex& vertex) { return std::abs(vertex.normal.z) > 0.99f; }

Mesh Blade(const Build& build) {
  return shapes::Extrude(Mirrored(BladeSide(build)), kBladeThickness).MapTexture([](const Vertex& v) {
    if (IsOnFace(v)) return skin::In(skin::kWood, {0.5f + v.position.x * 6, 0.5f});
    return skin::In(skin::kPlies, {0.5f, 0.5f + v.position.z / kBladeThickness});
  });
}

/// The sheet on the -z side. `design` is its place in the skin.
Mesh Rubber(const Build& build, Vec2 design, bool upsideDown) {
  Mesh sheet = shapes::Extrude(Mirrored(HeadSide(build)), kRubberThickness);
  sheet.Remove([](const Vertex& v) { return IsOnFace(v) && v.normal.z > 0; });
  for (Vertex& v : sheet.vertices) {
    if (!IsOnFace(v)) {
      v.uv = skin::In(skin::kSponge, {});
      continue;
    }
    const Vec2 offset(v.position.x, skin::kDesignHeight - v.position.y);
    v.uv = (design + (upsideDown ? -offset : offset) * skin::kUnitsPerMetre) / skin::kSize;
    // Shaded as if slightly domed, so that a sheen slides across the rubber as it turns.
    v.normal = glm::normalize(v.normal + Vec3(v.position.x, v.position.y, 0) * 4.f);
  }
  return sheet.Move({0, 0, -(kBladeThickness + kRubberThickness) / 2});
}

Mesh Handle(const Build& build) {
  constexpr int kSides = 16;
  const auto pointAt = [&](Vec2 at) {
    const Vec2 section = Squircle(2 * kPi * at.x, 2.6f) * Vec2(build.halfWidth(at.y), build.halfDepth(at.y));
    return Vec3(section.x, kRubberEnd - at.y * build.handleLength, section.y);
  };
  Mesh handle = shapes::Grid(kSides, kHandleRows, [&](Vec2 at) {
    const auto slope = [&](Vec2 step) { return pointAt(at + step) - pointAt(at - step); };
    const Vec3 point = pointAt(at), normal = glm::normalize(glm::cross(slope({0, 0.02f}), slope({0.02f, 0})));
    return Vertex{point, normal, skin::In(skin::kHandle, {0.5f + point.x * 30, at.y})};
  });

  shapes::Outline butt;
  for (int side = 0; side < kSides; ++side) {
    const Vec3 point = pointAt({float(side) / kSides, 1});
    butt.emplace_back(point.x, point.z);
  }
  Mesh cap = shapes::Polygon(butt).Turn({-90, 0, 0}).Move({0, kRubberEnd - build.handleLength - 0.0001f, 0});
  return handle.Add(cap.MapTexture([](const Vertex& v) {
    return skin::In(skin::kHandle, {0.5f + v.position.x * 30, 1});
  }));
}

Mesh Assemble(int modelNumber) {
  const Build& build = kBuilds[modelNumber];
  // A pen-hold racket is held, and shown, with its handle up.
  const bool upsideDown = RacketData::PenRacketCheck(modelNumber);
  Mesh racket = Blade(build);
  racket.Add(Handle(build));
  racket.Add(Rubber(build, skin::kForehand, upsideDown));
  racket.Add(Rubber(build, skin::kBackhand, upsideDown).Turn({0, 180, 0}));
  return racket;
}

}  // namespace

const Mesh& RacketMesh(int modelNumber) {
  static const std::array meshes{Assemble(0), Assemble(1), Assemble(2), Assemble(3), Assemble(4)};
  return meshes.at(modelNumber);
}
