#pragma once

#include <vector>

#include "data/country.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

class Image;

/// Hands out the rackets' models, looks and pictures and the countries' flags, and loads the player's racket.
/// There is one, from the boot scene on. A racket's material and picture go by its index in the catalogue.
class RacketModelManager : public Component {
 public:
  /// What the boot scene gives it.
  struct Collection {
    /// By `racketModelNumber`. The children of a model carry its meshes.
    std::vector<Template<Node>> racketModels;
    std::vector<Sprite> racketImages;
    std::vector<Material> racketMaterials;
    /// By `Country`.
    std::vector<Sprite> countryImageList;
  };

  /// How far a menu's preview lifts a pen-hold model.
  static constexpr float kPenRaise = 0.1f;

  explicit RacketModelManager(Collection collection);

  /// Empty, with an error in the log, when there is none.
  static Ref<RacketModelManager> Instance();

  /// Makes the chosen racket the current one, or the first if the player does not even own that.
  static void Initialize();
  /// Grants the first racket and sets `racketNumber` to its index.
  static void RacketIns(int& racketNumber);

  /// Replaces the last child of `modelParent` with a new model, which it returns. A pen-hold has its handle up.
  static Node& RacketModelSet(int modelNumber, int racketMaterialNumber, Node& modelParent);
  /// For the menus' previews: a locked racket is black, and `materialOnly` keeps the model that is there.
  static void RacketModelSet(int modelNumber, int racketMaterialNumber, Node& modelParent, bool isLock,
                             bool materialOnly);
  static void RacketImageSet(int imageNumber, Image& racketImage);

  static const std::vector<Sprite>& RacketImages() { return Instance()->collection.racketImages; }
  static const std::vector<Sprite>& CountryImages() { return Instance()->collection.countryImageList; }
  static const Sprite& FlagOf(Country country) { return CountryImages().at(static_cast<std::size_t>(country)); }

  void Awake() override { GetNode().Persist(); }
  void Start() override { Initialize(); }

 private:
  static Node* ModelCheck(const Node& modelParent);
  static Node& ModelSet(int modelNumber, Node& modelParent);
  static void MaterialChenge(int racketMaterialNumber, const Node& model, bool isLock);

  static inline Ref<RacketModelManager> instance;
  Collection collection;
};
