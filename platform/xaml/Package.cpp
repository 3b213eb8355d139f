#include "platform/xaml/Package.h"

#include <algorithm>

#include "platform/foundation/Errors.h"

namespace Windows::ApplicationModel {

namespace fs = std::filesystem;

Package Package::Installed(std::string_view name) {
  return Package(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name);
}

fs::path Package::Resolve(const Uri& uri) const {
  if (uri.Scheme() == u"ms-appx" && uri.Host().IsNullOrEmpty() && !uri.Path().IsNull()) {
    const fs::path folder = fs::weakly_canonical(_folder);
    fs::path file = fs::weakly_canonical(folder / fs::path(uri.Path().ToUtf8()).relative_path());
    if (std::ranges::mismatch(folder, file).in1 == folder.end()) {
      return file;
    }
  }
  throw InvalidArgumentError(uri.AbsoluteUri() + u" is not in the application package", u"uri");
}

}  // namespace Windows::ApplicationModel
