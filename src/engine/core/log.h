#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The log: one entry per event, to stderr and, once a profile is open, to its log file.
namespace Log {

enum class Level { Info, Warn, Error };

void Write(Level level, std::string_view message);

/// Also writes to this file from now on. A file that cannot be opened costs only the copy.
void AlsoToFile(const std::filesystem::path& file);

/// Hands every later entry to `listener` as well.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
