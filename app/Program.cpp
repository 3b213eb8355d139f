#include "app/Program.h"

#include "app/App.h"
#include "platform/xaml/Application.h"

namespace Ondavel {

void Program::Main(std::span<const String> /*args*/) {
  static const Xaml::ApplicationInitializationCallback START_CALLBACK =
      [](const Xaml::ApplicationInitializationCallbackParams&) { Xaml::Application::Create<App>(); };
  Xaml::Application::Start(START_CALLBACK);
}

}  // namespace Ondavel
