// Fake clip boxes and pixels.
#include "platform/fake/pixels.h"

#include <string>

#include "platform/fake/world.h"
#include "platform/pixels.h"

namespace {

struct PixelState {
  pl::RECT box{0, 0, 480, 26};
  pl::COLORREF colour = pl::CLR_INVALID;
};

PixelState& S() { return fake::State<PixelState>(); }

}  // namespace

void fake::SetClipBox(pl::RECT box) { S().box = box; }
void fake::SetPixelColour(pl::COLORREF colour) { S().colour = colour; }

int pl::GetClipBox(HDC, RECT* rect) {
  if (!rect) return ERROR_REGION;
  *rect = S().box;
  return rect->right <= rect->left || rect->bottom <= rect->top ? NULLREGION : 3;
}

pl::COLORREF pl::GetPixel(HDC dc, int x, int y) {
  fake::Log("GetPixel " + std::to_string(reinterpret_cast<std::intptr_t>(dc)) + " " +
            std::to_string(x) + "," + std::to_string(y));
  return S().colour;
}
