/*
 * Decides between accelerated and software drawing by looking for a GPU render node, and turns
 * OpenGL off through the environment if there is none.
 */
#include "platform/gtk/Drawing.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Windows::Desktop {
namespace {

constexpr unsigned FIRST_MINOR_VERSION_WITH_GDK_DISABLE = 16;

bool HasRenderNode(const std::filesystem::path& deviceFolder) {
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and so counts as having no render node.
  std::error_code noDevices;
  return std::ranges::any_of(std::filesystem::directory_iterator(deviceFolder, noDevices), [](const auto& device) {
    return device.path().filename().native().starts_with("renderD");
  });
}

void SetUnlessSet(const char* variable, const char* value) {
  setenv(variable, value, /*overwrite=*/0);
}

}  // namespace

Drawing ChooseDrawing(unsigned gtkMinorVersion, const std::filesystem::path& deviceFolder) {
  if (HasRenderNode(deviceFolder)) {
    return Drawing::ACCELERATED;
  }
  SetUnlessSet("GSK_RENDERER", "cairo");
  SetUnlessSet("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
  // GTK 4.15 would get "gl-disable" in GDK_DEBUG, 4.16 "gl" in GDK_DISABLE.
  if (gtkMinorVersion >= FIRST_MINOR_VERSION_WITH_GDK_DISABLE) {
    SetUnlessSet("GDK_DISABLE", "gl");
  } else {
    SetUnlessSet("GDK_DEBUG", "gl-disable");
  }
  return Drawing::SOFTWARE;
}

}  // namespace Windows::Desktop
