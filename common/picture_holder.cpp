// PictureHolder: the bitmap is selected into a screen-compatible memory context made on the
// first draw and copied from there, tiled or stretched.
#include "common/picture_holder.h"

#include "platform/gdi.h"

bool PictureHolder::Attach(pl::HBITMAP newBitmap) {
  if (!newBitmap) return false;
  if (bitmap) {
    if (memoryDc) pl::SelectObject(memoryDc, oldBitmap);
    pl::DeleteObject(pl::Gdi(bitmap));
  }
  bitmap = newBitmap;
  if (memoryDc) {
    pl::HGDIOBJ previous = pl::SelectObject(memoryDc, pl::Gdi(bitmap));
    if (!previous) return false;
    oldBitmap = previous;
  }
  return true;
}

bool PictureHolder::Draw(pl::HDC dc, int x, int y, int w, int h, pl::DWORD rop,
                         PictureMode mode) {
  pl::BITMAP info{};
  if (!bitmap || !pl::GetObjectW(pl::Gdi(bitmap), sizeof info, &info)) return false;
  const int bw = info.bmWidth;
  const int bh = info.bmHeight;
  if (!memoryDc) {
    pl::HDC screen = pl::GetDC(nullptr);
    memoryDc = pl::CreateCompatibleDC(screen);
    pl::ReleaseDC(nullptr, screen);
    if (!memoryDc) return false;
    oldBitmap = pl::SelectObject(memoryDc, pl::Gdi(bitmap));
  }
  if (mode == PictureMode::kStretch)
    return pl::StretchBlt(dc, x, y, w, h, memoryDc, 0, 0, bw, bh, rop) != 0;
  if (bw <= 0 || bh <= 0) return false;  // nothing to tile with
  for (int oy = 0; oy < h; oy += bh)
    for (int ox = 0; ox < w; ox += bw)
      if (!pl::BitBlt(dc, x + ox, y + oy, bw, bh, memoryDc, 0, 0, rop)) return false;
  return true;
}

void PictureHolder::Release() {
  if (memoryDc) {
    if (oldBitmap) pl::SelectObject(memoryDc, oldBitmap);
    pl::DeleteDC(memoryDc);
  }
  if (bitmap) pl::DeleteObject(pl::Gdi(bitmap));
  bitmap = nullptr;
  oldBitmap = nullptr;
  memoryDc = nullptr;
}
