/*
 * Checks which requests the shared music and effect sources obey and which they ignore. Requests
 * come through SoundManager or through a PlaySound on a node; the tests then read the clip, play
 * count, volume and mute of the sources.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "shell/sound/play_sound.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sound_pool.h"
#include "support/frames.h"

using enum SoundName::Bgm;
using enum SoundName::Se;

TEST(Sound, ATuneStartsOnlyWhenItIsAnotherOne) {
  const AudioSource& music = SoundManager::BgmSource();
  for (const std::string_view name : SoundPool::Bgm) {
    SoundManager::PlayBgm(name);
    SoundManager::PlayBgm(name);
    SoundManager::PlayBgm("NoSuchTune");
    EXPECT_EQ(music.Clip(), name);
  }
  // Three calls were made for each tune, but neither the repeated request nor the unknown name
  // counts as a play.
  EXPECT_EQ(music.TimesPlayed(), 3);

  SoundManager::StopBgm();
  // Stopping keeps the clip, so the tune that played last still counts as the current one and does
  // not start again; a different tune does.
  SoundManager::PlayBgm(BGM_GameTraining);
  EXPECT_FALSE(music.IsStarted());
  SoundManager::PlayBgm(BGM_Title);
  EXPECT_TRUE(music.IsStarted());
}

TEST(Sound, EffectsRestartAndStopOneByOne) {
  Node& banner = Scenes::Root().AddChild();
  const PlaySound& jingle = banner.Add<PlaySound>(ME_TrainingStart);
  // The effect plays once when it is added and once more when its node is shown again, which makes
  // the two plays counted below.
  banner.Hide();
  banner.Show();
  SoundManager::PlaySe("SE_Break");
  jingle.Stop();
  EXPECT_EQ(SoundManager::SeSource(ME_TrainingStart).TimesPlayed(), 2);
  EXPECT_FALSE(SoundManager::SeSource(ME_TrainingStart).IsStarted());
  EXPECT_TRUE(SoundManager::SeSource(SE_Break).IsStarted());
}

TEST(Sound, TheBootSceneIgnoresRequestsAndALoadRestoresTheVolume) {
  Runtime::Boot({.scenes = {{"ATT", [](Node& root) { root.Add<PlaySound>(BGM_Title); }}, {"Main", [](Node&) {}}}});
  SoundManager::Volume::Bgm = 0.2f;
  Scenes::Load("Main");
  RunFrames(1);
  SoundManager::PlayBgm(BGM_GameNormal);
  SoundManager::PlaySe(SE_Bound);
  EXPECT_EQ(SoundManager::BgmSource().Clip(), "BGM_Title");
  EXPECT_TRUE(SoundManager::BgmSource().IsStarted());
  EXPECT_EQ(SoundManager::BgmSource().Volume(), 1);
  EXPECT_FALSE(SoundManager::SeSource(SE_Bound).IsStarted());
}

TEST(Sound, TheSwitchesOverruleAnyOtherMute) {
  SaveData::ConfigBGM = 0;
  Store::SetInt(SoundManager::Mute::SeKey, 1);
  EXPECT_TRUE(SoundManager::BgmSource().IsMuted());
  EXPECT_FALSE(SoundManager::SeSource(SE_Bound).IsMuted());

  // A mute set directly holds until ConfigSet derives both mutes from the saved switches again:
  // effects are on at 1, music is off at 0.
  SoundManager::Mute::Se = true;
  EXPECT_TRUE(SoundManager::SeSource(SE_Bound).IsMuted());
  SoundManager::ConfigSet();
  EXPECT_FALSE(SoundManager::SeSource(SE_Bound).IsMuted());
  EXPECT_TRUE(SoundManager::Mute::Bgm);
}
