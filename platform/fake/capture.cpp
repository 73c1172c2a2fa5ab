// Fake pen capture: remembers the window that holds it.
#include "platform/fake/capture.h"

#include <string>

#include "platform/capture.h"
#include "platform/fake/world.h"

namespace {

struct CaptureState {
  pl::HWND window = nullptr;
};

}  // namespace

pl::HWND fake::CaptureWindow() { return State<CaptureState>().window; }

pl::HWND pl::SetCapture(HWND window) {
  fake::Log("SetCapture " + std::to_string(reinterpret_cast<std::intptr_t>(window)));
  HWND old = fake::State<CaptureState>().window;
  fake::State<CaptureState>().window = window;
  return old;
}

pl::BOOL pl::ReleaseCapture() {
  fake::Log("ReleaseCapture");
  fake::State<CaptureState>().window = nullptr;
  return 1;
}
