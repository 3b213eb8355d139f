/*
 * Turns handlers into GLib sources on the default main context, where they run once the loop does.
 * Signals, timers and posted tasks all go through Attach, whose closure hands an exception to
 * Fail. Fail keeps the first error and quits the loop, and RaiseKeptError throws it again for
 * whoever ran the loop.
 */
#include "platform/gtk/Dispatcher.h"

#include <glib-unix.h>

namespace Windows::Desktop {

Source Dispatcher::WatchUnixSignal(int signalNumber, std::function<void()> handler) {
  return Attach(Source(g_unix_signal_source_new(signalNumber)), std::move(handler));
}

Source Dispatcher::Repeat(std::chrono::milliseconds interval, std::function<void()> handler) {
  return Attach(Source(g_timeout_source_new(static_cast<guint>(interval.count()))), std::move(handler));
}

void Dispatcher::Post(std::function<void()> task) {
  // The slot comes first because the handler needs it to erase its own source, and list iterators
  // stay valid while other tasks come and go.
  const auto slot = _postedTasks.emplace(_postedTasks.end());
  *slot = Attach(Source(g_idle_source_new()), [this, slot, task = std::move(task)] {
    // GLib holds on to this handler until it returns.
    _postedTasks.erase(slot);
    task();
  });
}

void Dispatcher::Fail(std::exception_ptr error) {
  if (!_error) {
    _error = std::move(error);
  }
  _quitLoop();
}

void Dispatcher::RaiseKeptError() const {
  if (_error) {
    std::rethrow_exception(_error);
  }
}

Source Dispatcher::Attach(Source source, std::function<void()> handler) {
  const std::function callback = [handler = std::move(handler)]() -> gboolean {
    handler();
    // A source repeats until its owner drops it; a posted task runs once because it erases its
    // slot.
    return G_SOURCE_CONTINUE;
  };
  g_source_set_closure(source.get(), NewClosure(callback));
  // Ahead of drawing, where an idle source would wait behind it.
  g_source_set_priority(source.get(), G_PRIORITY_DEFAULT);
  g_source_attach(source.get(), nullptr);
  return source;
}

}  // namespace Windows::Desktop
