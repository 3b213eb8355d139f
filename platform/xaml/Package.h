#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/foundation/Uri.h"

namespace Windows::ApplicationModel {

// The folder of files that comes with the program, which "ms-appx:///" stands for.
class Package {
 public:
  explicit Package(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The folder ../share/<name> as seen from the running executable, wherever the two have been moved.
  static Package Installed(std::string_view name);

  // The file need not exist. Raises InvalidArgumentError for a URI that leads anywhere but into the package.
  std::filesystem::path Resolve(const Uri& uri) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace Windows::ApplicationModel
