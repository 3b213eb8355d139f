/*
 * Joins the process to its application and carries launches to the primary instance. Run packs the
 * environment's launch into one argument, GApplication emits "command-line" in the primary
 * instance, and the handler from OnLaunch unpacks it there. The primary instance's own launch
 * takes the same path, so OnLaunch must be connected before Run.
 */
#include "platform/gtk/Instance.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/foundation/Errors.h"

namespace Windows::Desktop {
namespace {

// A launch travels as a command line of one argument: one of these, then the launch arguments. So GLib never sees the
// real command line, nor anything that it could take for an option.
constexpr std::string_view LAUNCH = "launch:";
constexpr std::string_view PRELAUNCH = "prelaunch:";

std::string_view Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

std::string EncodeOwnLaunch() {
  return std::string(Environment("ONDAVEL_PRELAUNCH") == "1" ? PRELAUNCH : LAUNCH)
      .append(Environment("ONDAVEL_LAUNCH_ARGUMENTS"));
}

ApplicationModel::LaunchActivatedEventArgs DecodeLaunch(GApplicationCommandLine* commandLine) {
  int count = 0;
  const Owned<char*, g_strfreev> words(g_application_command_line_get_arguments(commandLine, &count));
  // The first word is the program name that Run puts there, so the launch is the second.
  const std::string_view launch = count > 1 ? words.get()[1] : "";
  // Only the first colon splits: "prelaunch:a:b" has it at 9, which leaves "a:b" from 10 on.
  // Without a colon, npos + 1 wraps to 0 and the whole text is kept.
  return {String::FromUtf8(launch.substr(launch.find(':') + 1)), launch.starts_with(PRELAUNCH)};
}

}  // namespace

Instance::Instance(const char* applicationId)
    : _application(G_APPLICATION(gtk_application_new(applicationId, G_APPLICATION_HANDLES_COMMAND_LINE))) {
  GError* error = nullptr;
  // Registering here rather than in Run settles which process is primary, so IsPrimary can be
  // asked before the loop starts.
  if (g_application_register(_application.get(), nullptr, &error) == FALSE) {
    const Owned<GError, g_error_free> failure(error);
    throw Error(u"Cannot register with the desktop: " + String::FromUtf8(failure->message));
  }
}

bool Instance::IsPrimary() const {
  return g_application_get_is_remote(_application.get()) == FALSE;
}

void Instance::Run() {
  std::string program = g_application_get_application_id(_application.get());
  std::string launch = EncodeOwnLaunch();
  // These pointers lead into the two strings above, which must therefore live until the run
  // returns.
  std::array<char*, 3> words{program.data(), launch.data(), nullptr};
  const bool handsOver = !IsPrimary();
  // A primary instance does not raise here, since the dispatcher already keeps the error of its
  // failed launch.
  if (g_application_run(_application.get(), 2, words.data()) != EXIT_SUCCESS && handsOver) {
    throw Error(u"The launch failed in the running instance");
  }
}

void Instance::Quit() {
  g_application_quit(_application.get());
}

Connection Instance::OnLaunch(Dispatcher& dispatcher, LaunchHandler handler) {
  // The result is the exit status of the process that sent the launch.
  const auto onCommandLine = [&dispatcher, handler = std::move(handler)](GApplication*, GApplicationCommandLine* line) {
    try {
      handler(DecodeLaunch(line));
      return EXIT_SUCCESS;
    } catch (...) {
      // Left to the dispatcher's closure, the error would yield a zero result, which the sender
      // would read as EXIT_SUCCESS.
      dispatcher.Fail(std::current_exception());
      return EXIT_FAILURE;
    }
  };
  return dispatcher.Connect(_application.get(), "command-line", onCommandLine);
}

void Instance::AddWindow(GtkWindow* window) {
  gtk_application_add_window(GTK_APPLICATION(_application.get()), window);
}

}  // namespace Windows::Desktop
