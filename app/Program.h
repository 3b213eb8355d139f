#pragma once

#include <span>

#include "app/Vocabulary.h"

namespace Ondavel {

class Program final {
 public:
  Program() = delete;

  // Runs the application on the current host, to its end. The command line has no effect.
  static void Main(std::span<const String> args);
};

}  // namespace Ondavel
