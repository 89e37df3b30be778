#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class Mixer;

/// The sound device. Audio sources are heard while one lives; without one, or without a device, they play in silence.
/// Opening the device and decoding clips can take many frames, so a thread of its own does both.
class Speaker {
 public:
  using Job = std::function<void(Mixer&)>;

  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// Hands work to the living speaker, if there is one. Jobs are done in order.
  static void Send(Job job);

 private:
  void Work(std::stop_token stop);
  /// Waits for the next job; empty when it is time to stop.
  Job Take(std::stop_token stop);

  static inline Speaker* living = nullptr;

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  std::jthread worker;
};
