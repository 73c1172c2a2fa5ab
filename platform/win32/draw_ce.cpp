// Drawing on the device: its own transparent blit and bitmap loaders.
#include "platform/draw.h"
#include "platform/win32/ce_api.h"

namespace pl {

// The bitmap itself goes in as the source, cast to HANDLE, because the device's call accepts a
// bitmap there as well as a device context; so no memory context has to be made or deleted.
BOOL TransparentImage(HDC dc, int x, int y, int cx, int cy, HBITMAP source, int sx, int sy,
                      int sw, int sh, COLORREF transparent) {
  return ::TransparentImage(w32::H<::HDC>(dc), x, y, cx, cy, w32::H<::HANDLE>(source), sx, sy,
                            sw, sh, transparent);
}

HBITMAP LoadBitmapW(HMODULE module, UINT id) {
  HINSTANCE instance = w32::InstanceOf(module);
  return w32::H<HBITMAP>(::LoadBitmapW(instance, MAKEINTRESOURCEW(id)));
}

// A null file gives null here, before the system is asked.
HBITMAP SHLoadDIBitmap(const char16_t* file) {
  return file ? w32::H<HBITMAP>(::SHLoadDIBitmap(w32::W(file))) : nullptr;
}

}  // namespace pl
