#include "scenes/boot/boot_scenes.h"

#include "ads/analytics/hit_triggers.h"
#include "ads/att_manager.h"
#include "engine/scene/node.h"
#include "scenes/ads/ad_placements.h"
#include "scenes/kit/dim.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/kit/scene_fade.h"
#include "scenes/props/rackets.h"
#include "shell/boot/att_first.h"
#include "shell/boot/load_cushion.h"
#include "shell/boot/main_manager.h"
#include "shell/boot/save_trouble_notice.h"
#include "shell/navigation/old_main_manager.h"
#include "text/saving.h"

using namespace Theme;

namespace {

/// Under the menus' header and a match's scores, clear of the banner and of the main controls. While a dialog stands
/// open, the header lies dimmed and out of reach behind it, so the strip moves up over it, off the dialog's own rows.
constexpr float kStripTop = 94;
constexpr float kStripTopOverDialog = 6;
constexpr Vec2 kStripSize{330, 48};

constexpr Vec2 StripPlace(float top) { return {0, 400 - top - kStripSize.y / 2}; }

/// The strip that says that progress is not being saved. It takes no touch, so it stops no control beneath it.
void AddSaveTroubleNotice(Node& parent) {
  Node& canvas = AddCanvas(parent, CanvasOrder::kNotice);
  canvas.name = "SaveTroubleNotice";
  auto& notice = canvas.Add<SaveTroubleNotice>();

  Box& plate = Place(AddBox(canvas, kStripSize, kRed.WithAlpha(0.94f), kStripSize.y / 2), StripPlace(kStripTop));
  plate.bottomColor = kCoral;
  Node& strip = plate.GetNode();
  strip.name = "saveTroubleStrip";
  EachFrame(strip, [&plate] { Place(plate, StripPlace(Dim::AnyShown() ? kStripTopOverDialog : kStripTop)); });
  strip.Hide();
  notice.strip = strip;

  Node& row = Fill(AddRow(strip, kStripSize.y, {.gap = 10, .padding = {16, 16, 0, 0}, .across = Align::Center}));
  AddImage(row, Icon("warning"), Vec2(26), kWhite);
  Node& lines = Grow(AddColumn(row, {.gap = 0, .across = Align::Stretch, .fit = true}));
  AddLabel(lines, Text::SaveTrouble, 16).GetNode().size.y = 20;
  notice.reasonText = AddLabel(lines, "", 14, kMist);
  notice.reasonText->GetNode().size.y = 18;
}

}  // namespace

void BuildAttScene(Node& root) {
  Node& step = root.AddChild("ATT");
  step.Add<ATTFirst>().attManager = step.Add<ATTManager>();
}

void BuildMainScene(Node& root) {
  SceneChange::effectTemplate = BuildSceneFade;
  root.AddChild("OldMainManager").Add<OldMainManager>();

  Node& boot = root.AddChild("MainManager");
  AddPersistentAds(boot.Add<MainManager>());
  AddSaveTroubleNotice(boot);
  boot.Add<GoogleAnalyticsManager>();
  BuildRacketModelManager(root);
}

void BuildCushionScene(Node& root) { root.AddChild("LoadCushion").Add<LoadCushion>(); }
