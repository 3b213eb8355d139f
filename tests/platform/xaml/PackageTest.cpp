/*
 * Resolves package addresses against a temporary folder, to check that each ends inside it or is
 * refused.
 */
#include "platform/xaml/Package.h"
#include "tests/support/Matchers.h"
#include "tests/support/TemporaryFolder.h"

namespace Tests {
namespace {

using Windows::Uri;

TEST(Package, NeverReachesOutsideItsFolder) {
  const TemporaryFolder root;
  const auto folder = root.Path() / "package";
  std::filesystem::create_directory(folder);
  // The name begins with that of the package folder, so comparing paths as plain text would take
  // it for something inside.
  root.Write("package-secret", "");
  std::filesystem::create_symlink("../package-secret", folder / "link");
  const Windows::ApplicationModel::Package package(folder);

  EXPECT_EQ(package.Resolve(Uri(u"ms-appx:///a/b%20c")), folder / "a/b c");
  // Steps above the root stop at the root, escaped or not.
  for (const auto* text : {u"ms-appx:///../a", u"ms-appx:///%2e%2e/a", u"ms-appx:////a"}) {
    EXPECT_EQ(package.Resolve(Uri(text)), folder / "a");
  }
  for (const auto* text :
       {u"ms-appx:///link", u"ms-appx:///..%2Fa", u"ms-appx:///a%00", u"ms-appx://other/a", u"file:///a"}) {
    EXPECT_THROW(package.Resolve(Uri(text)), Windows::InvalidArgumentError) << Windows::String(text).ToUtf8();
  }
}

}  // namespace
}  // namespace Tests
