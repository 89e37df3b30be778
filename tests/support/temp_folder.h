#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A fresh folder that goes, with all it holds, when this does.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brimtide-test-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};
