#include <algorithm>
#include <iterator>
#include <vector>

#include "app/Program.h"
#include "app/Settings.h"
#include "platform/gtk/RunOnDesktop.h"

int main(int argc, char** argv) {
  const Windows::Desktop::Manifest manifest{
      .applicationId = Ondavel::Settings::APPLICATION_ID, .displayName = "Ondavel", .packageName = "ondavel"};

  return Windows::Desktop::RunOnDesktop(manifest, [&] {
    std::vector<Windows::String> args;
    std::transform(argv + std::min(argc, 1), argv + argc, std::back_inserter(args), Windows::String::FromUtf8);
    Ondavel::Program::Main(args);
  });
}
