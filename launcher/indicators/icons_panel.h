// The task icons panel "PelkMIcons": one small icon for each application in the background,
// rebuilt whenever the watcher reports a window event; a tap brings that application forward,
// a tap-and-hold closes it.
#pragma once
#include "launcher/indicators/icons_layout.h"
#include "platform/types.h"

class IconsPanel {
 public:
  // Creates the panel hidden at its place from the settings and posts it its first refresh;
  // false when that fails.
  bool Create();

  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  pl::HWND window = nullptr;
  pl::HWND tasks[kPanelSlots] = {};
  pl::HICON icons[kPanelSlots] = {};  // owned; parallel to tasks
  int count = 0;

 private:
  void Refresh();
  void Collect();
  void LayOut();
  void Paint();
  void Tap(pl::POINT client);
  void CloseTask(pl::HWND task);
  void ReleaseIcons();

  IconsPanelLayout layout_{};
};

// Whether the panel shows a window: an application window other than the one in front,
// visible, not the Today screen or an explorer, not an untitled dialog or mail window.
bool ShowsInIconsPanel(pl::HWND window, pl::HWND foreground);
