#pragma once

#include "match/racket/racket_play.h"

/// One of two players' rackets. It looks like the one chosen for it, but both play with the device's current stats.
class RacketOffLine : public RacketPlay {
 public:
  Ref<PlayerRacket> enemyPlayer;

 private:
  int PlayerRacketNumber() const override;
  void HandOver(const Shot& shot) override;
};
