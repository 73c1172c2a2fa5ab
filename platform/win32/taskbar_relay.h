// How a message reaches the device's replaced taskbar procedure and goes on: to the hook while
// one is set, and to the shell's own procedure exactly once, whether the hook passes it on or
// not. Free of platform calls, so that it is tested natively; taskbar_hook_ce.cpp runs it.
#pragma once
#include <atomic>

#include "platform/window.h"

namespace w32 {

class TaskbarRelay {
 public:
  // Runs on the taskbar's thread; `shell` calls the shell's own procedure.
  template <class Shell>
  pl::LRESULT Dispatch(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam,
                       Shell shell) {
    ++callsInside_;
    bool forwarded = false;
    bool* outer = forwarded_;
    forwarded_ = &forwarded;
    pl::LRESULT result = 0;
    if (pl::WNDPROC hook = hook_) result = hook(w, msg, wParam, lParam);
    forwarded_ = outer;
    if (!forwarded) result = shell(w, msg, wParam, lParam);
    --callsInside_;
    return result;
  }

  // The hook's way on to the shell (the procedure it was handed as the previous one).
  template <class Shell>
  pl::LRESULT Forward(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam,
                      Shell shell) {
    if (forwarded_) *forwarded_ = true;
    return shell(w, msg, wParam, lParam);
  }

  void SetHook(pl::WNDPROC hook) { hook_ = hook; }
  pl::WNDPROC Hook() const { return hook_; }
  // Calls between entering Dispatch and leaving it; removal waits for none to be left.
  long CallsInside() const { return callsInside_; }

 private:
  std::atomic<pl::WNDPROC> hook_{nullptr};  // set by the watcher's thread
  std::atomic<long> callsInside_{0};
  // Whether the call under way has reached the shell. Only the taskbar's thread dispatches; a
  // message it sends itself meanwhile nests a call with a flag of its own.
  bool* forwarded_ = nullptr;
};

}  // namespace w32
