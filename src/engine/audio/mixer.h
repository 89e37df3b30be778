#pragma once

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

/// SDL's mixer, seen as numbered voices that each hold a clip. Only the speaker's thread touches it.
class Mixer {
 public:
  /// The one voice that streams its clip and loops it. The others, from 0, hold theirs decoded and play it once.
  static constexpr int kMusic = -1;

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  bool IsOpen() const { return open; }

  /// Stops the voice and gives it another clip. One that cannot be read is logged and stays silent.
  void Load(int voice, const std::filesystem::path& file);
  void Play(int voice);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  void SetVolume(int voice, float volume);

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  bool open;
  Owned<_Mix_Music> music;
  std::map<int, Owned<Mix_Chunk>> effects;
};
