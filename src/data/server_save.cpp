/*
 * Sets the two ad-network flags by separate random draws against their stored percentages; each
 * flag keeps its value until its own judge runs again.
 */
#include "data/server_save.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

bool DrawSecondNetwork(int percent) {
  const bool drawn = Random::Range(0, 100) < percent;
  if (drawn) Log::Info("IronSource使用");
  return drawn;
}

}  // namespace

void ServerSave::IronSourceParcentJudge() { IsUseIronSource = DrawSecondNetwork(IronSourceParcent); }

void ServerSave::IronSourceParcentRewardJudge() { IsUseIronSourceReward = DrawSecondNetwork(IronSourceParcentReward); }
