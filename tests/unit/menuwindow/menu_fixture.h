// Shared set-up of the menu window tests: a fresh world with the default settings, the
// program's own string table, a main window, the menu font metrics of a 96-dpi screen, and
// helpers to write menu files and read the popups from the log.
#pragma once
#include <string>
#include <vector>

#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/entry_drawing.h"
#include "launcher/menuwindow/item_activation.h"
#include "launcher/menuwindow/main_window.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/menuwindow/popup_cycle.h"
#include "launcher/menuwindow/show_requests.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/draw.h"
#include "platform/fake/popup.h"
#include "platform/fake/screen.h"
#include "platform/fake/strings.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"

// The program's own string table, the resource script in the source tree.
inline std::string ProgramStrings() {
  const std::string data = PELK_TEST_DATA;
  return data.substr(0, data.rfind("/tests/unit/")) + "/launcher/resources/strings.rc";
}

class MenuTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SetDpi(96);
    ASSERT_GT(fake::LoadStringScript(nullptr, ProgramStrings()), 30);
    view = MenuView{};
    mainWindow = fake::AddWindow(u"PelkMenu", u"", {0, 0, 8, 8}, 1);
  }

  void TearDown() override { ClearMenuItems(); }

  // Screen 480 x 640 at this dpi; the menu font's text is dpi / 8 pixels tall.
  static void SetDpi(int dpi) {
    dpiX = dpiY = dpi;
    fake::SetScreen(480, 640, dpi, dpi);
    fake::SetTextMetrics(dpi / 16, dpi / 8);
    SetMenuFontMetrics(dpi, dpi / 8);
  }

  // A menu file at a device path, one line per entry.
  static void WriteMenu(const char16_t* path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteDeviceFile(path, text);
  }

  // n program entries "P1".."Pn" starting \apps\p<i>.exe.
  static std::vector<std::string> Programs(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
      lines.push_back("#CMD #NAME(P" + std::to_string(i) + ") #PATH(\\apps\\p" +
                      std::to_string(i) + ".exe)");
    return lines;
  }

  // The entries of each tracked popup, "|"-separated as the fake logs them.
  static std::vector<std::string> Popups() {
    std::vector<std::string> out;
    for (const std::string& line : Log("TrackPopupMenuEx ")) {
      std::size_t open = line.find('[');
      out.push_back(line.substr(open + 1, line.size() - open - 2));
    }
    return out;
  }

  // "x,y flags=0x.." of each tracked popup.
  static std::vector<std::string> Placements() {
    std::vector<std::string> out;
    for (const std::string& line : Log("TrackPopupMenuEx ")) {
      std::size_t start = std::string("TrackPopupMenuEx ").size();
      out.push_back(line.substr(start, line.find(" [") - start));
    }
    return out;
  }

  static std::string Handle(pl::HWND h) { return std::to_string(reinterpret_cast<std::uintptr_t>(h)); }

  MenuView view;
  PictureHolder windowPicture;
};
