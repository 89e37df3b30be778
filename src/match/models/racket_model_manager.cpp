/*
 * Builds racket models under a parent node and paints them, drawing on the collection of the
 * single instance. Both forms of `RacketModelSet` use `ModelSet` to replace the parent's last
 * child and `MaterialChenge` to paint the direct children of the model. A manager must have been
 * constructed before them, since they reach the collection through `Instance()`.
 */
#include "match/models/racket_model_manager.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"

RacketModelManager::RacketModelManager(Collection collection) : collection(std::move(collection)) {
  // The first manager stays in force; one made while it exists does not take its place.
  if (!instance) instance = this;
}

Ref<RacketModelManager> RacketModelManager::Instance() {
  if (!instance) Log::Error("RacketModelManager Instance Error");
  return instance;
}

void RacketModelManager::Initialize() {
  int racketNumber = SaveData::PlayerSelectRacket;
  // Only the first racket's record is looked up. If it is 0, that racket is granted and index 0 is
  // loaded in place of the saved choice, which is itself not rewritten here.
  if (SaveData::RacketOpenLoad(MstData::RacketMsts.front().racketID) == 0) RacketIns(racketNumber);
  RacketData::Load(MstData::RacketMsts.at(racketNumber));
}

void RacketModelManager::RacketIns(int& racketNumber) {
  racketNumber = 0;
  SaveData::RacketOpenRecord(MstData::RacketMsts.front().racketID, 1);
  Log::Info("ラケット生成");
}

Node& RacketModelManager::RacketModelSet(int modelNumber, int racketMaterialNumber, Node& modelParent) {
  Node& model = ModelSet(modelNumber, modelParent);
  MaterialChenge(racketMaterialNumber, model, false);
  return model;
}

void RacketModelManager::RacketModelSet(int modelNumber, int racketMaterialNumber, Node& modelParent, bool isLock,
                                        bool materialOnly) {
  // Without a model to keep, `materialOnly` has no effect and one is made all the same.
  Node* model = ModelCheck(modelParent);
  if (!materialOnly || !model) {
    model = &ModelSet(modelNumber, modelParent);
    // Only a new model is lifted; doing this to a kept one would raise it by another 0.1 at each
    // call.
    if (RacketData::PenRacketCheck(modelNumber)) model->SetPosition(model->Position() + Vec3(0, kPenRaise, 0));
  }
  MaterialChenge(racketMaterialNumber, *model, isLock);
}

void RacketModelManager::RacketImageSet(int imageNumber, Image& racketImage) {
  racketImage.sprite = RacketImages().at(imageNumber);
}

Node* RacketModelManager::ModelCheck(const Node& modelParent) {
  // The last child is taken for the model, so anything added behind it under this parent would be
  // replaced in its stead.
  return modelParent.Children().empty() ? nullptr : modelParent.Children().back().get();
}

Node& RacketModelManager::ModelSet(int modelNumber, Node& modelParent) {
  if (Node* old = ModelCheck(modelParent)) {
    old->Hide();  // It would be drawn once more before it goes.
    old->Destroy();
  }
  Node& model = Instance()->collection.racketModels.at(modelNumber)(modelParent);
  if (RacketData::PenRacketCheck(modelNumber)) model.SetLocalEuler({0, 0, 180});
  return model;
}

void RacketModelManager::MaterialChenge(int racketMaterialNumber, const Node& model, bool isLock) {
  for (const auto& part : model.Children()) {
    if (auto* renderer = part->Find<Drawable>()) {
      renderer->material = Instance()->collection.racketMaterials.at(racketMaterialNumber);
      renderer->material.color = isLock ? Color::Black() : Color::White();
    } else {
      // A part without a `Drawable` is no error: its name is logged and the loop goes on.
      Log::Info("{}", part->name);
    }
  }
}
