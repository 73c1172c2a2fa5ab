// PictureHolder: one owned bitmap drawn tiled or stretched through a memory device context
// that is made, compatible with the screen, on the first draw.
#pragma once
#include "common/banned.h"
#include "platform/types.h"

enum class PictureMode { kTile, kStretch };

struct PictureHolder {
  pl::HBITMAP bitmap = nullptr;      // owned: deleted when replaced or released
  pl::HGDIOBJ oldBitmap = nullptr;   // what memoryDc held before; put back before deleting it
  pl::HDC memoryDc = nullptr;

  PictureHolder() = default;
  PictureHolder(const PictureHolder&) = delete;
  PictureHolder& operator=(const PictureHolder&) = delete;
  ~PictureHolder() { Release(); }

  // False for none. Otherwise deselects and deletes the previous bitmap, keeps the new one and,
  // if the memory context exists, selects it there (false if that fails); true.
  bool Attach(pl::HBITMAP newBitmap);
  // Tiles the whole bitmap from (x, y) over w x h (the last row and column are not cut), or
  // stretches it onto that rectangle. True if every copy succeeded.
  bool Draw(pl::HDC dc, int x, int y, int w, int h, pl::DWORD rop, PictureMode mode);
  // Puts the old bitmap back, deletes the memory context and the bitmap; all fields none.
  void Release();
};
