/*
 * Checks by the actual output whether music and effects are heard. SDL's disk driver writes the
 * sound to a file, and the tests wait for the end of that file to turn silent or not. The
 * recording must exist before the speaker, as it sets the variables that SDL reads when it opens
 * the device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace {

/// Has SDL write what it would play to a file.
class Recording {
 public:
  Recording() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~Recording() { std::filesystem::remove(file); }

  /// Waits until the last third of a second is, or is not, all silence.
  bool Becomes(bool silent) const {
    std::string tail(60'000, '\0');
    // Gives up after 1000 tries with 20 ms between them, roughly 20 seconds.
    for (int attempt = 0; attempt < 1000; ++attempt, usleep(20'000)) {
      std::ifstream stream(file, std::ios::binary);
      // Fails while the file is missing or still shorter than the tail, and then simply tries
      // again.
      if (!stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail))) continue;
      // Silence needs each byte to be zero; a single other byte counts as sound.
      if ((tail.find_first_not_of('\0') == std::string::npos) == silent) return true;
    }
    return false;
  }
  bool Sounds() const { return Becomes(false); }
  bool FallsSilent() const { return Becomes(true); }

 private:
  // The process id keeps test processes that run side by side out of each other's files.
  std::filesystem::path file = testing::TempDir() + "brimtide-sound-" + std::to_string(getpid());
};

AudioSource& Play(AudioSource::Kind kind, std::string clip) {
  AudioSource& source = Scenes::Root().AddChild().Add<AudioSource>(kind);
  source.SetClip(std::move(clip));
  source.Play();
  return source;
}

}  // namespace

TEST(Audio, IsHeardUnlessMutedOrPaused) {
  const Recording recording;
  const Speaker speaker;
  AudioSource& music = Play(AudioSource::Kind::Music, "BGM_Title");
  ASSERT_TRUE(recording.Sounds());
  Runtime::SetPaused(true);
  ASSERT_TRUE(recording.FallsSilent());
  Runtime::SetPaused(false);
  ASSERT_TRUE(recording.Sounds());
  music.SetMuted(true);
  ASSERT_TRUE(recording.FallsSilent());
  // The music stays muted, so what is heard now can only be the effect.
  Play(AudioSource::Kind::Effect, "ME_ResultClear");
  EXPECT_TRUE(recording.Sounds());
}

TEST(Audio, PlaysInSilenceWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const Speaker speaker;
  EXPECT_TRUE(Play(AudioSource::Kind::Music, "BGM_Title").IsStarted());
}
