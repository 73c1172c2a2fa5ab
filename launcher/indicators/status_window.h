// The battery and status window "PelkMBatt": its template's text or bars, refreshed on power
// notifications (a thread waits for them) and on timers; a tap opens the status menu, a
// tap-and-hold the status hold menu.
#pragma once
#include "launcher/indicators/status_text.h"
#include "platform/types.h"

constexpr pl::UINT MSG_POWER_CHANGED = 1359;  // posted by the power thread; carries nothing
constexpr std::uintptr_t kStatusFallbackTimer = 1;  // 60 s, when there are no notifications
constexpr std::uintptr_t kStatusIntervalTimer = 10;  // statusInterval seconds
constexpr pl::UINT kStatusFallbackMs = 60000;

class StatusWindow {
 public:
  // Creates the window at its place from the settings, with the main window to notify and
  // the status font (owned by the main window), and shows it; false when that fails.
  bool Create(pl::HWND mainWindow, pl::HFONT font);

  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  pl::HWND window = nullptr;
  StatusText status{};

 private:
  void OnCreate(pl::HWND hwnd);
  void StopRefreshing();
  void Rebuild();
  void Refresh();
  void Paint();
  void Tap(pl::POINT client);
  pl::RECT Placement() const;
  static pl::DWORD PELK_WINAPI PowerThread(void* self);

  pl::HWND mainWindow_ = nullptr;
  pl::HFONT font_ = nullptr;
  pl::HANDLE stopEvent_ = nullptr;
  pl::HANDLE powerThread_ = nullptr;
  pl::HANDLE queue_ = nullptr;          // power broadcasts; the thread closes it
  pl::HANDLE notifications_ = nullptr;  // the request for them; the thread stops it
};
