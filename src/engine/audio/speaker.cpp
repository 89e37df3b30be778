/*
 * Runs jobs one by one on a worker thread, which also creates and destroys the mixer. Without a
 * device the jobs are still taken but dropped, so the queue does not pile up.
 */
#include "engine/audio/speaker.h"

#include "engine/audio/mixer.h"

Speaker::Speaker() : worker([this](std::stop_token stop) { Work(stop); }) { living = this; }

// `worker` is the last member and so destroyed first: it is stopped and joined while the queue and
// mutex still exist.
Speaker::~Speaker() { living = nullptr; }

void Speaker::Send(Job job) {
  if (!living) return;
  const std::scoped_lock lock(living->mutex);
  living->jobs.push_back(std::move(job));
  living->wake.notify_one();
}

void Speaker::Work(std::stop_token stop) {
  Mixer mixer;
  while (const Job job = Take(stop)) {
    if (mixer.IsOpen()) job(mixer);
  }
}

Speaker::Job Speaker::Take(std::stop_token stop) {
  std::unique_lock lock(mutex);
  wake.wait(lock, stop, [this] { return !jobs.empty(); });
  if (stop.stop_requested()) return {};
  Job job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}
