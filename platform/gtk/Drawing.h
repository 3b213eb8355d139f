#pragma once

#include <filesystem>

namespace Windows::Desktop {

enum class Drawing { ACCELERATED, SOFTWARE };

// Without a GPU, GTK and the engine would emulate OpenGL, which takes more than twice as long to start as drawing
// directly. So where there is no render node, this sets the environment variables that stop them, except those that
// the user has set. Call it before GTK is initialised and before any thread is started.
Drawing ChooseDrawing(unsigned gtkMinorVersion, const std::filesystem::path& deviceFolder = "/dev/dri");

}  // namespace Windows::Desktop
