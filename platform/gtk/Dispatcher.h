#pragma once

#include <glib-object.h>

#include <chrono>
#include <exception>
#include <functional>
#include <list>
#include <utility>

#include "platform/gtk/Handles.h"

namespace Windows::Desktop {

// The only way from GLib's callbacks into C++. An error that a handler raises never passes through C: it is kept, and
// the loop is told to quit.
class Dispatcher {
 public:
  explicit Dispatcher(std::function<void()> quitLoop) : _quitLoop(std::move(quitLoop)) {}
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;
  ~Dispatcher() = default;

  // The handler's parameters must be those of the signal, from the emitting object on and without the user data.
  [[nodiscard]] Connection Connect(gpointer object, const char* signal, auto handler) {
    Connection connection(g_closure_ref(NewClosure(std::function(std::move(handler)))));
    g_signal_connect_closure(object, signal, connection.get(), /*after=*/FALSE);
    return connection;
  }

  [[nodiscard]] Source WatchUnixSignal(int signalNumber, std::function<void()> handler);
  [[nodiscard]] Source Repeat(std::chrono::milliseconds interval, std::function<void()> handler);
  void Post(std::function<void()> task);

  // Keeps the error of a handler that catches its own, to give GLib something other than a zero result.
  void Fail(std::exception_ptr error);
  // Raises the first error that a handler has raised, if there was one.
  void RaiseKeptError() const;

 private:
  template <typename Result, typename... Arguments>
  GClosure* NewClosure(std::function<Result(Arguments...)> handler) {
    struct Target {
      Dispatcher& dispatcher;
      std::function<Result(Arguments...)> handler;

      static Result Invoke(Arguments... arguments, Target* self) noexcept {
        try {
          return self->handler(arguments...);
        } catch (...) {
          self->dispatcher.Fail(std::current_exception());
          return Result();
        }
      }
      static void Delete(gpointer self, GClosure* /*closure*/) noexcept { delete static_cast<Target*>(self); }
    };
    return g_cclosure_new(G_CALLBACK(Target::Invoke), new Target{*this, std::move(handler)}, Target::Delete);
  }

  Source Attach(Source source, std::function<void()> handler);

  std::function<void()> _quitLoop;
  std::list<Source> _postedTasks;
  std::exception_ptr _error;
};

}  // namespace Windows::Desktop
