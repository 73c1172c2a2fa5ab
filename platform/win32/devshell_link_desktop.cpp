// Requests to the stand-in shell: one WM_COPYDATA to its top bar, given up after two seconds
// so that a hung shell cannot hang the program.
#include "platform/win32/devshell_link.h"

#include "platform/shell_classes.h"
#include "platform/win32/win32.h"

namespace {

constexpr UINT kTimeoutMs = 2000;

bool Send(ULONG_PTR code, const wchar_t* text, DWORD_PTR* answer) {
  HWND bar = ::FindWindowW(w32::W(kTopBarClass), nullptr);
  if (!bar || !text) return false;
  COPYDATASTRUCT data{code, DWORD((::lstrlenW(text) + 1) * sizeof(wchar_t)),
                      const_cast<wchar_t*>(text)};
  return ::SendMessageTimeoutW(bar, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                               SMTO_ABORTIFHUNG | SMTO_BLOCK, kTimeoutMs, answer) != 0;
}

}  // namespace

bool w32::SendDeviceRequest(devshell::RequestCode code, const wchar_t* text) {
  DWORD_PTR answer = 0;
  return Send(code, text, &answer) && answer != 0;
}

bool w32::QueryDevice(const wchar_t* what, unsigned* value) {
  DWORD_PTR answer = 0;
  if (!Send(devshell::kRequestQuery, what, &answer) || answer < devshell::kAnswerBase) return false;
  *value = unsigned(answer - devshell::kAnswerBase);
  return true;
}
