/*
 * Passes each entry to one logger, which writes to stderr and perhaps a file, and then to the
 * listener. `Write` holds the lock throughout, which is why the sinks can be the single-threaded
 * kind.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

/// The speaker's thread writes too.
std::recursive_mutex writing;
std::function<void(Log::Level, std::string_view)> extraListener;

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_st>());
    // Info is the lowest level used, so every entry is flushed at once.
    made.flush_on(spdlog::level::info);
    return made;
  }();
  return logger;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
  const std::scoped_lock lock(writing);
  Logger().log(ToSpdlog(level), message);
  if (extraListener) extraListener(level, message);
}

void Log::AlsoToFile(const std::filesystem::path& file) {
  const std::scoped_lock lock(writing);
  // Keeps stderr, the first sink, and drops the file of an earlier call.
  Logger().sinks().resize(1);
  try {
    Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
  } catch (const spdlog::spdlog_ex& error) {
    // Takes the lock a second time on this thread, so the mutex has to be recursive.
    Warn("No log file: {}", error.what());
  }
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) { extraListener = std::move(listener); }
