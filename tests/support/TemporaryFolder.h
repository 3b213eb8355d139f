/*
 * Gives a test a new folder of its own, and removes it with its content when the object goes.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace Tests {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ondavel-XXXXXX";
    // Replaces the X characters in place, so the string must be writable.
    if (mkdtemp(name.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), name);
    }
    // Resolves symbolic links in the path, so that it compares equal to other resolved paths.
    _path = std::filesystem::canonical(name);
  }
  // A copy would remove the folder while the other object still used it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // Takes the error as a value, because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }
  void Write(std::string_view name, std::string_view content) const { std::ofstream(_path / name) << content; }

 private:
  std::filesystem::path _path;
};

}  // namespace Tests
