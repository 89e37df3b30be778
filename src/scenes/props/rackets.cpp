/*
 * Builds rackets by joining the mesh of a model number with the skin of a racket number.
 * BuildRacketModelManager gathers model builders, fine skins, pictures and flags into one
 * collection and moves it into the manager. BuildRacket makes a single racket with a coarse skin,
 * and the pictures are taken of such rackets.
 */
#include "scenes/props/rackets.h"

#include <fmt/format.h>

#include "data/country.h"
#include "data/mst_data.h"
#include "data/racket_data.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/studio.h"
#include "match/models/racket_model_manager.h"
#include "scenes/props/racket_mesh.h"

namespace {

// Must not exceed the five meshes of RacketMesh, whose at() throws beyond them.
constexpr int kModelCount = 5;
/// Skin widths in pixels: for a racket that may fill half the screen, and for one that is only passing through.
constexpr int kFineSkin = 1152, kCoarseSkin = 576;
constexpr Vec2 kPictureSize{128, 128};

Material RacketMaterial(const RacketModelData& racket, int skinWidth) {
  // Copies the id and the width, so the painter does not depend on `racket` still being there when
  // it runs. Racket 3 reads 03.svg.
  const auto paint = [id = racket.racketID, skinWidth] {
    return Bitmap::LoadSvg(Assets::Path(fmt::format("art/rackets/{:02}.svg", id)), skinWidth);
  };
  return {.texture = Texture::Painted(paint, {.mipmaps = true}), .gloss = 0.24f + 0.1f * racket.rarity};
}

Node& BuildModel(Node& parent, int modelNumber, Material material = {}) {
  Node& model = parent.AddChild("Racket");
  model.AddChild("Body").Add<MeshRenderer>(RacketMesh(modelNumber), std::move(material));
  return model;
}

/// Lies along the diagonal of a square, turned a little to show its edge.
Texture RacketPicture(int racketNumber) {
  return Photograph(kPictureSize, [racketNumber](Node& set) {
    const bool pen = RacketData::PenRacketCheck(MstData::RacketMsts[racketNumber].racketModelNumber);
    Node& racket = BuildRacket(set, racketNumber);
    // The right-hand turn applies first: 18 degrees about the handle, then the tilt in the
    // picture's plane. The pen-hold's 145 is -35 plus 180, which puts its handle up.
    racket.localRotation = Euler({0, 0, pen ? 145 : -35}) * Euler({0, pen ? -18 : 18, 0});
    // Shifts the racket along its own handle, so that the middle of its length, not of its blade,
    // is near the centre.
    racket.localPosition =
        racket.localRotation * Vec3(0, pen ? 0.032f : 0.04f, 0) + Vec3(0.004f, 0, 0) * (pen ? 1.f : -1.f);
    // At distance 1, 15 degrees show about 0.26, roughly a racket's length, which fits because it
    // lies along the diagonal.
    AddCamera(set, {0, 0, -1}, {}, 15);
  });
}

}  // namespace

void BuildRacketModelManager(Node& root) {
  RacketModelManager::Collection collection;
  for (int number = 0; number < kModelCount; ++number) {
    // Captures the number by value, as the builder outlives the loop's variable.
    collection.racketModels.emplace_back([number](Node& parent) -> Node& { return BuildModel(parent, number); });
  }
  for (int number = 0; number < MstData::kRacketCount; ++number) {
    // Materials and pictures are pushed in step, so both lists are indexed by racket number.
    collection.racketMaterials.push_back(RacketMaterial(MstData::RacketMsts[number], kFineSkin));
    collection.racketImages.emplace_back(RacketPicture(number));
  }
  for (int country = 0; country < kCountryCount; ++country) {
    collection.countryImageList.push_back(Sprite::Emoji(InfoOf(Country(country)).flag));
  }
  root.AddChild("RacketModelManager").Add<RacketModelManager>(std::move(collection));
}

Node& BuildRacket(Node& parent, int racketNumber) {
  const RacketModelData& racket = MstData::RacketMsts.at(racketNumber);
  return BuildModel(parent, racket.racketModelNumber, RacketMaterial(racket, kCoarseSkin));
}
