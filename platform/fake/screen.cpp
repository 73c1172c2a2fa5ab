// The fake screen: a size and a dpi that tests choose.
#include "platform/fake/screen.h"

#include "platform/fake/world.h"
#include "platform/screen.h"

namespace fake {
namespace {
struct ScreenState {
  int width = 480, height = 640, dpiX = 96, dpiY = 96;
};
ScreenState& S() { return State<ScreenState>(); }
}  // namespace

void SetScreen(int width, int height, int dpiX, int dpiY) { S() = ScreenState{width, height, dpiX, dpiY}; }

}  // namespace fake

namespace pl {

int GetSystemMetrics(int index) {
  if (index == SM_CXSCREEN) return fake::S().width;
  if (index == SM_CYSCREEN) return fake::S().height;
  return 0;
}

int GetScreenDeviceCaps(int index) {
  if (index == LOGPIXELSX) return fake::S().dpiX;
  if (index == LOGPIXELSY) return fake::S().dpiY;
  return 0;
}

}  // namespace pl
