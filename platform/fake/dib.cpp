// Fake DIB sections (bitmaps of the fake GDI with pixel memory) and palettes.
#include "platform/fake/dib.h"

#include <map>
#include <vector>

#include "platform/dib.h"
#include "platform/fake/gdi.h"
#include "platform/fake/world.h"
#include "platform/gdi.h"

namespace {

// Makes bitmaps with host memory behind them, and palettes without, both as handles from
// fake::MakeBitmap. All functions share one DibState, reached through S(): the planned failures
// and the pixel buffers. A create call first asks Fails, then makes its handle, and logs the
// outcome whether it worked or not. Each buffer is keyed by its handle's number and lives until
// FreeDibPixels gets that handle.
struct DibState {
  std::map<std::string, std::pair<int, int>> failures;  // call -> (after, count)
  std::map<std::uintptr_t, std::vector<unsigned char>> pixels;  // live section -> its pixels
};

DibState& S() { return fake::State<DibState>(); }

bool Fails(const std::string& call) {
  // A call nobody planned gets a zero entry here, which the next line reads as success.
  auto& [after, count] = S().failures[call];
  if (count <= 0) return false;
  // With after 1 and count 2, the first call succeeds, the next two fail and later ones succeed
  // again.
  if (after > 0) {
    --after;
    return false;
  }
  --count;
  return true;
}

std::string N(const void* h) { return std::to_string(reinterpret_cast<std::uintptr_t>(h)); }

}  // namespace

namespace fake {

void FailDibCall(const std::string& call, int after, int count) {
  S().failures[call] = {after, count};
}

// Erasing a handle without pixels does nothing, so plain bitmaps and palettes may come here too.
void FreeDibPixels(pl::HGDIOBJ object) { S().pixels.erase(reinterpret_cast<std::uintptr_t>(object)); }

std::size_t DibPixelBytes() {
  std::size_t total = 0;
  for (const auto& [section, memory] : S().pixels) total += memory.size();
  return total;
}

}  // namespace fake

namespace pl {

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // A negative height marks a top-down bitmap; only its magnitude sizes the memory, while the log
  // keeps the sign.
  const long height = h.biHeight < 0 ? -long(h.biHeight) : long(h.biHeight);
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
  // bytes.
  const long rowBytes = (long(h.biWidth) * h.biBitCount + 31) / 32 * 4;
  HBITMAP bitmap = nullptr;
  // Fails stands first so that a planned failure is used up even when the arguments are bad.
  const bool ok = !Fails("CreateDIBSection") && h.biWidth > 0 && height > 0 && bits;
  if (ok) {
    bitmap = fake::MakeBitmap(h.biWidth, int(height));
    std::vector<unsigned char>& memory = S().pixels[reinterpret_cast<std::uintptr_t>(bitmap)];
    // The new bytes are zero. The map does not move its vectors when others are added, so the
    // pointer given to the caller stays good.
    memory.resize(std::size_t(rowBytes * height));
    *bits = memory.data();
  }
  fake::Log("CreateDIBSection " + N(dc) + " " + std::to_string(h.biWidth) + "x" +
            std::to_string(h.biHeight) + "x" + std::to_string(h.biBitCount) + " compression=" +
            std::to_string(h.biCompression) + " -> " + (ok ? N(bitmap) : "0 failed"));
  return bitmap;
}

HGDIOBJ CreatePalette(const LOGPALETTE* palette) {
  const bool ok = !Fails("CreatePalette") && palette && palette->palNumEntries > 0;
  // A 0 x 0 bitmap serves as the palette's handle; it gets no pixel entry, so DibPixelBytes does
  // not count it.
  HGDIOBJ made = ok ? Gdi(fake::MakeBitmap(0, 0)) : nullptr;
  fake::Log("CreatePalette version=" + fake::Hex(palette ? palette->palVersion : 0) +
            " entries=" + std::to_string(palette ? palette->palNumEntries : 0) + " -> " +
            (ok ? N(made) : "0 failed"));
  return made;
}

}  // namespace pl
