/*
 * Converts between three scales: slider values, grip offsets in a match and the preview picture's
 * position. Opening the dialog turns the saved grip into slider values, and the two slider
 * handlers turn them back into posX, posY and the preview. SaveModelPos writes those two fields to
 * the store.
 */
#include "shell/title/racket_model_pos_set.h"

#include "data/save_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "match/models/racket_model_manager.h"

namespace {

// How far a full step moves the racket in a match, and its picture in the dialog.
constexpr float kStepX = 0.1f, kStepY = 0.11f;
constexpr float kPreviewStepX = 22.5f, kPreviewStepY = 45;

// The saved Y includes this default, while the saved X is a plain offset.
float RestingY() { return SaveData::RacketGripPosY.Default(); }

}  // namespace

void RacketModelPosSet::OnEnable() {
  RacketModelManager::RacketImageSet(SaveData::PlayerSelectRacket, *racketImage);
  // A saved X of 0.05 puts the slider at 5; its handler then gives 0.05 again and moves the
  // picture by 11.25.
  MoveSliders(SaveData::RacketGripPosX / kStepX * kSliderStep,
              (SaveData::RacketGripPosY - RestingY()) / kStepY * kSliderStep);
}

void RacketModelPosSet::RacketGripPosXSet() {
  const float steps = posXSlider->Value() / kSliderStep;
  posX = steps * kStepX;
  racketImage->GetNode().localPosition.x = steps * kPreviewStepX;
}

void RacketModelPosSet::RacketGripPosYSet() {
  const float steps = posYSlider->Value() / kSliderStep;
  posY = steps * kStepY + RestingY();
  racketImage->GetNode().localPosition.y = steps * kPreviewStepY;
}

void RacketModelPosSet::SaveModelPos() const {
  SaveData::RacketGripPosX = posX;
  SaveData::RacketGripPosY = posY;
  Store::Save();
}

void RacketModelPosSet::SetDefault() { MoveSliders(0, 0); }

void RacketModelPosSet::MoveSliders(float x, float y) {
  posXSlider->SetValue(x);
  posYSlider->SetValue(y);
  RacketGripPosXSet();
  RacketGripPosYSet();
}
