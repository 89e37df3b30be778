/*
 * Keeps analytics events in memory and in the log, through one component on a persistent node.
 */
#include "engine/services/analytics_service.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

AnalyticsService& AnalyticsService::Get() {
  static Ref<AnalyticsService> instance;
  if (!instance) instance = Scenes::PersistentRoot().AddChild("AnalyticsService").Add<AnalyticsService>();
  return *instance;
}

void AnalyticsService::CheckDependencies(std::function<void(Status)> done) {
  // `status` is read when the callback runs, so a change made after the request still counts.
  After(0, [this, done = std::move(done)] { done(status); });
}

void AnalyticsService::LogEvent(const std::string& name) {
  if (!collectionEnabled) return;
  events.push_back(name);
  Log::Info("Analytics event: {}", name);
}
