/*
 * Paints two maps of the Earth and builds a live globe in an interface node. AddGlobe lays down a
 * soft halo, then a framed set with a camera and a textured sphere, then the ripple and the
 * marker. The outer node carries the turn to a country and its child the breathing, so neither
 * disturbs the other. GlobeMotion is handed the angles of the countries, the idle animation and
 * the ripple.
 */
#include "scenes/props/globe.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "menus/preview/globe_motion.h"
#include "scenes/kit/elements.h"
#include "scenes/props/framed_set.h"

namespace {

constexpr int kMapWidth = 1024;
/// The share of its frame that the globe fills; the rest is its air.
constexpr float kFill = 0.92f;

// The drawing's alpha is the share of land in a pixel, so coasts blend softly into the sea.
Bitmap PaintEarth(Color sea, const CurveOf<Color>& landAtLatitude) {
  Bitmap map = Bitmap::LoadSvg(Assets::Path("art/land.svg"), kMapWidth);
  for (int y = 0; y < map.Height(); ++y) {
    // The top row is latitude 90 and the middle one 0; a quarter of the way down gives 45. The
    // absolute value lets both hemispheres share one set of colours.
    const Color land = landAtLatitude(std::abs(90 - 180.f * y / map.Height()));
    for (int x = 0; x < map.Width(); ++x) map.At(x, y) = Pixel::From(Lerp(sea, land, map.At(x, y).a / 255.f));
  }
  return map;
}

Bitmap PaintDay() {
  constexpr Color kIce = Color::Hex(0xe8f4fa), kTundra = Color::Hex(0x9fd8b4), kForest = Color::Hex(0x62c987),
                  kSteppe = Color::Hex(0xb9d98a), kSea = Color::Hex(0x2f7fe0);
  return PaintEarth(kSea, {{6, kForest}, {24, kSteppe}, {44, kForest}, {66, kTundra}, {76, kIce}});
}

Bitmap PaintDusk() {
  constexpr Color kIce = Color::Hex(0xfff1d6), kLand = Color::Hex(0xffc247), kSea = Color::Hex(0x5a2a6e);
  return PaintEarth(kSea, {{50, kLand}, {76, kIce}});
}

/// Turns about the poles and then tips, so that north stays up.
Vec3 AnglesFacing(const CountryInfo& place) {
  return EulerAngles(Euler({-place.latitude, 0, 0}) * Euler({0, place.longitude, 0}));
}

/// Rings that spread from the marker.
Node& AddRipple(Node& frame) {
  Box& ring = AddBox(frame, {}, Theme::kWhite.WithAlpha(0), 100);
  ring.borderWidth = 2.5f;
  const auto pose = [&ring](float t) {
    // Grows fast at first and slows down, from 14 to 58 across, while the fill and the border fade
    // to nothing before the loop starts again.
    ring.GetNode().size = Vec2(Eased(14.f, 58.f, t, Ease::OutCubic));
    ring.color.a = 0.45f * Ease::In(1 - t);
    ring.borderColor = Theme::kWhite.WithAlpha(Ease::In(1 - t));
  };
  ring.GetNode().Add<Animator>().State("Spread", 1.5f, pose).Loop();
  return ring.GetNode();
}

void AddMarker(Node& frame) {
  AddBox(frame, {17, 17}, Theme::kNight.WithAlpha(0.45f), 9).softness = 6;
  Box& dot = AddBox(frame, {14, 14}, Theme::kOrange, 7);
  dot.borderWidth = 2.5f;
  dot.borderColor = Theme::kWhite;
}

}  // namespace

const Texture& EarthByDay() {
  static const Texture map = Texture::Painted(PaintDay, {.mipmaps = true});
  return map;
}

const Texture& EarthAtDusk() {
  static const Texture map = Texture::Painted(PaintDusk, {.mipmaps = true});
  return map;
}

GlobeMotion& AddGlobe(Node& frame, float size) {
  constexpr float kDistance = 5;

  frame.size = Vec2(size);
  // For a size of 200 the halo is 186 wide, just over the globe's 184, with a softness of 24.
  AddBox(frame, Vec2(size * kFill + 2), Theme::kSky.WithAlpha(0.5f), size).softness = size * (1 - kFill) * 1.5f;
  Node& set = AddFramedSet(frame.AddChild("Globe"), Vec2(size));
  // Sight lines touch a sphere at its tangent, hence asin and not atan: radius 1 at distance 5
  // spans about 23.1 degrees, and dividing by the fill widens the view to about 25.1.
  AddCamera(set, {0, 0, -kDistance}, {}, 2 * std::asin(1 / kDistance) * kRadToDeg / kFill);

  Node& globe = set.AddChild("Globe");
  Node& model = globe.AddChild("Earth");
  model.Add<MeshRenderer>(shapes::Sphere(1, 56), Material{.texture = EarthByDay(), .gloss = 0.12f});

  auto& motion = globe.Add<GlobeMotion>();
  for (int country = 0; country < kCountryCount; ++country) {
    // Pushed in the order of Country, so a country's number is its index here.
    motion.countryAngles.push_back(AnglesFacing(InfoOf(Country(country))));
  }
  globe.SetLocalEuler(motion.countryAngles.front());
  // It breathes rather than spins: the first turn stops it anywhere, and the marker must still be true.
  motion.anim = model.Add<Animator>();
  motion.anim->State("Idle", 4, [&model](float t) { model.localScale = Vec3(1 + 0.012f * Swell(t)); }).Loop();
  motion.particle = AddRipple(frame);
  AddMarker(frame);
  return motion;
}
