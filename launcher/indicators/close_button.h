// The close button "PelkMClose" at the right end of the top bar: it follows the window in
// front every 250 ms (OK face, hidden on the Today screen or over a window with its own OK
// button); a tap closes, confirms or moves away that window, a tap-and-hold opens a menu.
#pragma once
#include "common/picture_holder.h"
#include "platform/types.h"

constexpr std::uintptr_t kCloseButtonTimer = 1011;
constexpr pl::UINT kCloseButtonTickMs = 250;
constexpr pl::UINT kCloseSkinResource = 1500;  // bitmap of the image library
constexpr pl::COLORREF kCloseSkinKey = 0x01FE01;  // RGB(1, 254, 1): transparent

class CloseButton {
 public:
  // Creates the button on the top bar with the main window to notify; false without a top bar.
  bool Create(pl::HWND mainWindow);

  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  pl::HWND window = nullptr;
  bool visible = false;
  bool pressed = false;
  bool tracking = false;
  pl::HWND lastForeground = nullptr;
  pl::DWORD lastForegroundStyle = 0;

 private:
  void OnCreate(pl::HWND hwnd);
  void LoadImage();
  void EraseBackground(pl::HDC dc);
  void Paint();
  void Follow();
  void Press(pl::POINT p);
  void Move(pl::POINT p);
  void Release(pl::POINT p);
  void Repaint();
  int Width() const;
  int Height() const;

  PictureHolder image_;
  int imageWidth_ = 0, imageHeight_ = 0;
  pl::HWND taskbar_ = nullptr;
  pl::HWND mainWindow_ = nullptr;
  pl::HWND desktop_ = nullptr;
  pl::COLORREF background_ = 0;  // bcColor, or the top bar's colour when transparent
};
