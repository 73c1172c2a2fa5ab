// Fixture of the start-up tests: a fresh world with a 480 x 640 screen, optionally the top
// bar of the device shell, and helpers to run the program entry and read its effects.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "launcher/menuwindow/main_window.h"
#include "launcher/startup/pelkmenu_main.h"
#include "platform/fake/screen.h"
#include "platform/fake/window.h"
#include "platform/window.h"
#include "tests/unit/world_test.h"

class StartupTest : public WorldTest {
 protected:
  // The shell's top bar: another process's window across the top of the screen.
  static pl::HWND AddTopBar(int height = 26) {
    return fake::AddWindow(u"HHTaskBar", u"", pl::RECT{0, 0, 480, height}, 7);
  }

  // Ends the message loop the first time it waits, by posting message `msg` to the main
  // window as another program would.
  static void EndLoopWith(pl::UINT msg) {
    fake::OnIdle([msg] {
      if (mainWindow) pl::PostMessageW(mainWindow, msg, 0, 0);
      fake::OnIdle(nullptr);
    });
  }

  // The handle number of the first main window created, from the log; "" when none was.
  static std::string MainWindowId() {
    for (const std::string& line : Log("CreateWindow "))
      if (line.find(" PelkMenu ") != std::string::npos)
        return line.substr(13, line.find(' ', 13) - 13);
    return "";
  }

  static int Run(const char16_t* commandLine) { return PelkMenuMain(nullptr, commandLine); }

  // The log lines that begin with one of the prefixes, in order.
  static std::vector<std::string> Effects(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const std::string& line : Log())
      for (const char* p : prefixes)
        if (line.rfind(p, 0) == 0) {
          out.push_back(line);
          break;
        }
    return out;
  }
};
