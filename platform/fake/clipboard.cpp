// The fake clipboard: one text kept, every call logged.
#include "platform/fake/clipboard.h"

#include "platform/clipboard.h"
#include "platform/fake/world.h"
#include "platform/memory.h"

namespace {

struct ClipboardState {
  bool failOpen = false;
  bool open = false;
  std::u16string text;
};

ClipboardState& S() { return fake::State<ClipboardState>(); }

}  // namespace

namespace fake {

void FailOpenClipboard(bool fail) { S().failOpen = fail; }
std::u16string ClipboardText() { return S().text; }

}  // namespace fake

namespace pl {

BOOL OpenClipboard(HWND owner) {
  S().open = !S().failOpen;
  fake::Log("OpenClipboard " + std::to_string(reinterpret_cast<std::uintptr_t>(owner)) +
            (S().open ? "" : " failed"));
  return S().open;
}

BOOL EmptyClipboard() {
  fake::Log("EmptyClipboard");
  if (!S().open) return 0;
  S().text.clear();
  return 1;
}

HANDLE SetClipboardData(UINT format, void* block) {
  if (!S().open || !block) return nullptr;
  std::u16string text = static_cast<const char16_t*>(block);
  fake::Log("SetClipboardData " + std::to_string(format) + " \"" + fake::Utf8(text) + "\"");
  if (format == CF_UNICODETEXT) S().text = text;
  pl::LocalFree(block);
  return reinterpret_cast<HANDLE>(block);
}

BOOL CloseClipboard() {
  fake::Log("CloseClipboard");
  BOOL was = S().open;
  S().open = false;
  return was;
}

}  // namespace pl
