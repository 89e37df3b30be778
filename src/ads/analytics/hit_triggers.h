#pragma once

#include "ads/analytics/hit_sender.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "shell/navigation/scene_name.h"

/// Sends a screen hit for every scene that is loaded after boot.
class GoogleAnalyticsManager : public Component {
 public:
  void Awake() override {
    Scenes::loaded.Add(*this, [](const std::string& scene) {
      if (scene != NameOf(SceneName::Main)) QL::GoogleAnalytics::LogScreen(scene);
    });
  }
};

namespace QL {

/// Sends a screen hit each time that its node is shown.
class GoogleAnalyticsScreen : public Component {
 public:
  std::string title = "Title";
  bool onEnable = true;

  void OnEnable() override {
    if (onEnable) GoogleAnalytics::LogScreen(title);
  }
};

/// Sends an event hit for a button that is bound to `OnClick` and, if asked to, each time that its node is shown.
class GoogleAnalyticsEvent : public Component {
 public:
  std::string _eventName = "Click";
  std::string _description;
  bool _onEnable = false;

  void OnClick() const { GoogleAnalytics::LogEvent(_eventName, _description); }
  void OnEnable() override {
    if (_onEnable) OnClick();
  }
};

}  // namespace QL
