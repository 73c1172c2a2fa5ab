// Fake GDI: bitmaps with sizes, contexts that remember what is selected in them, every call
// logged with its arguments, and failures injected by call name.
#include "platform/fake/gdi.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/fake/dib.h"
#include "platform/fake/world.h"
#include "platform/gdi.h"

namespace {

struct Planned {
  int after = 0;
  int count = 0;
};

struct GdiState {
  std::map<std::uintptr_t, pl::SIZE> bitmaps;          // live bitmaps made here
  std::set<std::uintptr_t> deleted;                     // objects deleted
  std::map<std::uintptr_t, std::uintptr_t> selected;  // dc -> bitmap selected in it
  std::set<std::uintptr_t> dcs;                         // live contexts
  std::map<std::string, Planned> failures;
  std::uintptr_t next = 0x30000;
};

GdiState& S() { return fake::State<GdiState>(); }

std::uintptr_t N(const void* h) { return reinterpret_cast<std::uintptr_t>(h); }

// Whether this call of the named operation is a planned failure.
bool Fails(const std::string& call) {
  auto it = S().failures.find(call);
  if (it == S().failures.end() || it->second.count <= 0) return false;
  if (it->second.after > 0) {
    --it->second.after;
    return false;
  }
  --it->second.count;
  return true;
}

// Logs the line (with " failed" when ok is false) and returns ok.
bool Logged(std::string line, bool ok) {
  fake::Log(ok ? line : line + " failed");
  return ok;
}

std::uintptr_t NewHandle() { return S().next++; }

// A bitmap made here that is selected into a live context other than dc (GDI refuses to select
// it elsewhere or to delete it while it is).
bool SelectedElsewhere(std::uintptr_t object, std::uintptr_t dc) {
  if (!S().bitmaps.count(object)) return false;
  for (const auto& [context, selected] : S().selected)
    if (selected == object && context != dc && S().dcs.count(context)) return true;
  return false;
}

}  // namespace

namespace fake {

pl::HBITMAP MakeBitmap(int width, int height) {
  std::uintptr_t h = NewHandle();
  S().bitmaps[h] = pl::SIZE{width, height};
  return reinterpret_cast<pl::HBITMAP>(h);
}

bool GdiObjectExists(pl::HGDIOBJ object) {
  return object && !S().deleted.count(N(object));
}

pl::HGDIOBJ SelectedObject(pl::HDC dc) {
  auto it = S().selected.find(N(dc));
  return it == S().selected.end() ? nullptr : reinterpret_cast<pl::HGDIOBJ>(it->second);
}

bool DcExists(pl::HDC dc) { return S().dcs.count(N(dc)) != 0; }

void FailGdiCall(const std::string& call, int after, int count) {
  S().failures[call] = Planned{after, count};
}

std::string HandleText(const void* handle) { return std::to_string(N(handle)); }

}  // namespace fake

namespace pl {

using fake::HandleText;

int GetObjectW(HGDIOBJ object, int size, void* out) {
  auto it = S().bitmaps.find(N(object));
  bool ok = !Fails("GetObject") && it != S().bitmaps.end() && !S().deleted.count(N(object)) &&
            size >= int(sizeof(BITMAP)) && out;
  if (!ok) return 0;
  BITMAP b{};
  b.bmWidth = it->second.cx;
  b.bmHeight = it->second.cy;
  b.bmPlanes = 1;
  b.bmBitsPixel = 16;
  b.bmWidthBytes = (b.bmWidth * 2 + 3) & ~3;
  *static_cast<BITMAP*>(out) = b;
  return int(sizeof(BITMAP));
}

HDC GetDC(HWND window) {
  bool ok = !Fails("GetDC");
  std::uintptr_t dc = ok ? NewHandle() : 0;
  if (ok) S().dcs.insert(dc);
  Logged("GetDC " + HandleText(window) + " -> " + std::to_string(dc), ok);
  return reinterpret_cast<HDC>(dc);
}

int ReleaseDC(HWND window, HDC dc) {
  bool ok = S().dcs.erase(N(dc)) != 0;
  Logged("ReleaseDC " + HandleText(window) + " " + HandleText(dc), ok);
  return ok ? 1 : 0;
}

HDC CreateCompatibleDC(HDC dc) {
  bool ok = !Fails("CreateCompatibleDC");
  std::uintptr_t made = 0;
  if (ok) {
    made = NewHandle();
    S().dcs.insert(made);
    S().selected[made] = NewHandle();  // its stock 1 x 1 bitmap
  }
  Logged("CreateCompatibleDC " + HandleText(dc) + " -> " + std::to_string(made), ok);
  return reinterpret_cast<HDC>(made);
}

BOOL DeleteDC(HDC dc) {
  bool ok = S().dcs.erase(N(dc)) != 0;
  if (ok) S().selected.erase(N(dc));
  return Logged("DeleteDC " + HandleText(dc), ok);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  bool ok = !Fails("SelectObject") && object && !S().deleted.count(N(object)) &&
            !SelectedElsewhere(N(object), N(dc));
  std::uintptr_t previous = 0;
  if (ok) {
    previous = S().selected[N(dc)];
    S().selected[N(dc)] = N(object);
  }
  Logged("SelectObject " + HandleText(dc) + " " + HandleText(object) + " -> " +
             std::to_string(previous),
         ok);
  return reinterpret_cast<HGDIOBJ>(previous);
}

BOOL DeleteObject(HGDIOBJ object) {
  bool ok = object && !S().deleted.count(N(object)) && !SelectedElsewhere(N(object), 0);
  if (ok) {
    S().deleted.insert(N(object));
    S().bitmaps.erase(N(object));
    fake::FreeDibPixels(object);
  }
  return Logged("DeleteObject " + HandleText(object), ok);
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, DWORD rop) {
  std::ostringstream line;
  line << "BitBlt " << N(dst) << ' ' << x << ' ' << y << ' ' << w << ' ' << h << ' ' << N(src)
       << ' ' << srcX << ' ' << srcY << " 0x" << std::hex << std::uppercase << rop;
  return Logged(line.str(), !Fails("BitBlt"));
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                int srcH, DWORD rop) {
  std::ostringstream line;
  line << "StretchBlt " << N(dst) << ' ' << x << ' ' << y << ' ' << w << ' ' << h << ' '
       << N(src) << ' ' << srcX << ' ' << srcY << ' ' << srcW << ' ' << srcH << " 0x" << std::hex
       << std::uppercase << rop;
  return Logged(line.str(), !Fails("StretchBlt"));
}

}  // namespace pl
