// The stand-in device shell: the top bar "HHTaskBar" across the top of the screen, the Today
// window below it (the device's desktop window, under every other window until it is
// activated), and the device log of the requests programs send to the bar ("today refresh" for
// one to the Today window).
// Usage: devshell.exe [log file]   (else the variable PELK_DEVICE_LOG, else device.log beside it)
#include <windows.h>

#include "platform/shell_messages.h"
#include "platform/win32/devshell_link.h"
#include "rig/append_line.h"
#include "rig/devshell/button_press.h"
#include "rig/devshell/desktop_order.h"
#include "rig/devshell/device_state.h"
#include "rig/devshell/task_switch.h"

namespace {

constexpr wchar_t kBarClass[] = L"HHTaskBar";
constexpr wchar_t kTodayClass[] = L"DesktopExplorerWindow";
constexpr wchar_t kTodayTitle[] = L"Desktop";
constexpr wchar_t kWineTrayClass[] = L"__winex11_standalone_tray";  // "Wine System Tray"
constexpr COLORREF kBarColor = RGB(0x1C, 0x3C, 0x6C);
constexpr COLORREF kBarText = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kTodayColor = RGB(0xF4, 0xF4, 0xF0);
constexpr COLORREF kTodayText = RGB(0x30, 0x30, 0x30);
constexpr UINT_PTR kTrayTimer = 1;
constexpr UINT kTrayPeriodMs = 200;
constexpr UINT kBringTodayForward = WM_APP;

struct Shell {
  int dpiX = 96, dpiY = 96;
  HWND bar = nullptr;
  wchar_t logPath[MAX_PATH] = {};
  wchar_t lastRequest[devshell::kMaxRequestChars + 1] = {};
};
Shell shell;

int ScaleToDpi(int v, int dpi) {
  int magnitude = (v < 0 ? -v : v) * dpi + 48;
  return v < 0 ? -(magnitude / 96) : magnitude / 96;
}

bool IsRequestCode(ULONG_PTR code) {
  return code >= devshell::kRequestPower && code <= devshell::kRequestQuery;
}

void AppendLogLine(const wchar_t* text) { rig::AppendLine(shell.logPath, text); }

// The shortcut file of a "button <file>" request.
const wchar_t* ButtonShortcut(const wchar_t* request) {
  const wchar_t* file = request;
  while (*file && *file != L' ') ++file;
  while (*file == L' ') ++file;
  return file;
}

// One request becomes one log line: the text is cut at its first NUL or at the length limit,
// and control characters turn into blanks so that no request can forge further lines. A query
// is answered from what the shell keeps and is not logged.
LRESULT TakeRequest(const COPYDATASTRUCT& data) {
  if (!IsRequestCode(data.dwData) || !data.lpData) return FALSE;
  const wchar_t* text = static_cast<const wchar_t*>(data.lpData);
  size_t length = data.cbData / sizeof(wchar_t);
  if (length > devshell::kMaxRequestChars) length = devshell::kMaxRequestChars;
  wchar_t request[devshell::kMaxRequestChars + 1];
  size_t i = 0;
  for (; i < length && text[i]; ++i) request[i] = text[i] < 32 ? L' ' : text[i];
  request[i] = 0;
  if (i == 0) return FALSE;
  if (data.dwData == devshell::kRequestQuery) return LRESULT(devshell::AnswerQuery(request));
  devshell::NoteRequest(request);
  lstrcpynW(shell.lastRequest, request, devshell::kMaxRequestChars + 1);
  AppendLogLine(shell.lastRequest);
  InvalidateRect(shell.bar, nullptr, TRUE);
  if (data.dwData == devshell::kRequestButton)
    return devshell::PressButton(ButtonShortcut(shell.lastRequest));
  return TRUE;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void PaintText(HWND window, COLORREF background, COLORREF foreground, const wchar_t* text,
               RECT area, UINT format) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  Fill(dc, client, background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, foreground);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, text, -1, &area, format | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(window, &ps);
}

// Wine shows its own notification area at the top-left, over the bar: keep it at the bottom,
// above the programs' windows as a device's bottom bar would be (once the Today window is
// activated, BringDesktopForward puts it back over Today with the other topmost windows).
void KeepWineTrayAtBottom() {
  HWND tray = FindWindowW(kWineTrayClass, nullptr);
  if (!tray) return;
  RECT r;
  GetWindowRect(tray, &r);
  int bottomY = GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top);
  bool topmost = GetWindowLongW(tray, GWL_EXSTYLE) & WS_EX_TOPMOST;
  if (r.left != 0 || r.top != bottomY || !topmost)
    SetWindowPos(tray, HWND_TOPMOST, 0, bottomY, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CALLBACK BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA:
      return TakeRequest(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_PAINT: {
      // The left and right ends stay free for the launcher's hot spot and close button.
      RECT area;
      GetClientRect(window, &area);
      area.left += ScaleToDpi(40, shell.dpiX);
      area.right -= ScaleToDpi(40, shell.dpiX);
      PaintText(window, kBarColor, kBarText, shell.lastRequest, area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
      return 0;
    }
    case WM_TIMER:
      if (wParam == kTrayTimer) KeepWineTrayAtBottom();
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CLOSE:  // a device shell is not closed by the programs it runs
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TodayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      RECT area;
      GetClientRect(window, &area);
      InflateRect(&area, -ScaleToDpi(8, shell.dpiX), -ScaleToDpi(8, shell.dpiY));
      PaintText(window, kTodayColor, kTodayText, L"Today", area, DT_LEFT | DT_TOP | DT_SINGLELINE);
      return 0;
    }
    case WM_SETTINGCHANGE:  // the Today screen reloads its items
      if (wParam != pl::kTodayItemsChanged) break;
      AppendLogLine(L"today refresh");
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_ACTIVATE:  // once the activation is complete, as Wine raises the window on it
      if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(window, kBringTodayForward, 0, 0);
      break;
    case kBringTodayForward:
      devshell::BringDesktopForward(window);
      return 0;
    case WM_CLOSE:
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool Register(const wchar_t* name, WNDPROC proc, HINSTANCE instance) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.lpszClassName = name;
  return RegisterClassW(&wc) != 0;
}

void ChooseLogPath(const wchar_t* commandLine) {
  const wchar_t* begin = commandLine;
  while (*begin == L' ' || *begin == L'"') ++begin;
  size_t n = 0;
  while (begin[n] && begin[n] != L'"' && n < MAX_PATH - 1) ++n;
  while (n > 0 && begin[n - 1] == L' ') --n;
  if (n > 0) {
    lstrcpynW(shell.logPath, begin, int(n + 1));
  } else if (!GetEnvironmentVariableW(L"PELK_DEVICE_LOG", shell.logPath, MAX_PATH) ||
             !shell.logPath[0]) {
    DWORD length = GetModuleFileNameW(nullptr, shell.logPath, MAX_PATH);
    while (length > 0 && shell.logPath[length - 1] != L'\\') --length;
    lstrcpynW(shell.logPath + length, L"device.log", int(MAX_PATH - length));
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  if (FindWindowW(kBarClass, nullptr)) return 0;  // one shell per screen
  ChooseLogPath(commandLine);
  HDC screen = GetDC(nullptr);
  shell.dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  shell.dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (!Register(kBarClass, BarProc, instance) || !Register(kTodayClass, TodayProc, instance))
    return 1;

  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  int barHeight = ScaleToDpi(26, shell.dpiY);
  HWND today = CreateWindowExW(0, kTodayClass, kTodayTitle, WS_POPUP, 0, barHeight, width,
                               height - barHeight, nullptr, nullptr, instance, nullptr);
  shell.bar =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kBarClass, L"", WS_POPUP,
                      0, 0, width, barHeight, nullptr, nullptr, instance, nullptr);
  if (!today || !shell.bar) return 1;
  ShowWindow(today, SW_SHOWNOACTIVATE);
  SetWindowPos(today, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(shell.bar, SW_SHOWNOACTIVATE);
  KeepWineTrayAtBottom();
  SetTimer(shell.bar, kTrayTimer, kTrayPeriodMs, nullptr);
  devshell::KeepRecentList();

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
