// Shared set-up of the indicator window tests: a fresh world with the default settings, a
// 480 x 640 screen at 96 dpi, the shell's top bar and helpers to find windows and tap them.
#pragma once
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/screen.h"
#include "platform/fake/window.h"
#include "platform/window.h"
#include "tests/unit/world_test.h"

class IndicatorTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetLauncherState();
    dpiX = dpiY = 96;
    main = fake::AddWindow(u"PelkMenu", u"", {0, 0, 8, 8}, 1);
  }
  void TearDown() override { ResetLauncherState(); }

  // The device shell's top bar across the top of the screen.
  static pl::HWND AddTopBar() { return fake::AddWindow(u"HHTaskBar", u"", {0, 0, 480, 26}, 7); }

  static std::string Id(const void* handle) {
    return std::to_string(reinterpret_cast<std::intptr_t>(handle));
  }

  static pl::LPARAM Point(int x, int y) { return pl::LPARAM((y & 0xFFFF) << 16 | (x & 0xFFFF)); }

  // The log lines that contain text, in order.
  static std::vector<std::string> LinesWith(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : Log())
      if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
  }

  static std::vector<int> Edges(pl::HWND window) {
    pl::RECT r{};
    pl::GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
  }

  pl::HWND main = nullptr;  // stands for the launcher's main window
};
