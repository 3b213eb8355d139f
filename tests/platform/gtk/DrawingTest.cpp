/*
 * Checks how ChooseDrawing picks accelerated or software drawing from the content of a device
 * folder, and which environment variables it sets on the way. Each test fills a temporary folder
 * in place of the real devices, makes the choice, and compares the variables that are then set
 * with the expected ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/gtk/Drawing.h"
#include "tests/support/TemporaryFolder.h"

namespace Tests {
namespace {

using Windows::Desktop::ChooseDrawing;
using Windows::Desktop::Drawing;
using Settings = std::map<std::string, std::string>;

class DrawingChoice : public testing::Test {
 protected:
  static constexpr std::array VARIABLES{"GSK_RENDERER", "GDK_DEBUG", "GDK_DISABLE", "WEBKIT_DISABLE_DMABUF_RENDERER"};

  // The environment belongs to the process, so values from the shell or an earlier test would
  // otherwise show up in Environment().
  DrawingChoice() {
    for (const char* variable : VARIABLES) {
      unsetenv(variable);
    }
  }

  static Settings Environment() {
    Settings settings;
    for (const char* variable : VARIABLES) {
      if (const char* value = std::getenv(variable)) {
        settings[variable] = value;
      }
    }
    return settings;
  }

  TemporaryFolder _devices;
};

TEST_F(DrawingChoice, LeavesAMachineWithARenderNodeAlone) {
  // Render nodes usually count from 128, so 129 shows that the choice does not hang on one fixed
  // name.
  _devices.Write("renderD129", "");
  EXPECT_EQ(ChooseDrawing(8, _devices.Path()), Drawing::ACCELERATED);
  EXPECT_EQ(Environment(), Settings());
}

TEST_F(DrawingChoice, TurnsOpenGlOffWithoutOne) {
  _devices.Write("card0", "");
  EXPECT_EQ(ChooseDrawing(15, _devices.Path()), Drawing::SOFTWARE);
  EXPECT_EQ(
      Environment(),
      (Settings{{"GSK_RENDERER", "cairo"}, {"GDK_DEBUG", "gl-disable"}, {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}));
}

TEST_F(DrawingChoice, KeepsTheUsersValuesAndFollowsNewerGtk) {
  // A value that is already set survives, while the others are still added. With 16 OpenGL is
  // turned off through GDK_DISABLE, with 15 through GDK_DEBUG.
  setenv("GSK_RENDERER", "ngl", 1);
  EXPECT_EQ(ChooseDrawing(16, _devices.Path() / "missing"), Drawing::SOFTWARE);
  EXPECT_EQ(Environment(),
            (Settings{{"GSK_RENDERER", "ngl"}, {"GDK_DISABLE", "gl"}, {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}));
}

}  // namespace
}  // namespace Tests
