// The main window's own messages: WM_CLOSE is refused, MSG_QUIT ends the program after taking
// the tray icons away, MSG_RESTART marks the restart, MSG_REPOSITION lays it out again.
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/menu_requests.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/gdi.h"
#include "platform/fake/popup.h"
#include "tests/unit/startup/startup_fixture.h"

using Lines = std::vector<std::string>;

class MainWindowMessages : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
    window = CreateMainWindow(&object);
    ASSERT_NE(window, nullptr);
    fake::world().log.clear();
  }
  void TearDown() override {
    if (pl::IsWindow(window)) pl::DestroyWindow(window);
  }
  MenuWindow object;
  pl::HWND window = nullptr;
};

TEST_F(MainWindowMessages, CloseFromAnotherProgramIsRefused) {
  EXPECT_EQ(pl::SendMessageW(window, pl::WM_CLOSE, 0, 0), 1);
  pl::PostMessageW(window, pl::WM_CLOSE, 0, 0);
  fake::RunPostedMessages();
  EXPECT_TRUE(pl::IsWindow(window));
  EXPECT_TRUE(Log("PostQuitMessage").empty());
}

// Tray icons go from the last entry to the first; none in tasks mode.
TEST_F(MainWindowMessages, QuitTakesTheTrayIconsAwayAndEndsTheLoop) {
  displaySettings.trayCount = 3;
  pl::SendMessageW(window, MSG_QUIT, 0, 0);
  Lines effects = Effects({"Shell_NotifyIcon", "Sleep", "PostQuitMessage"});
  ASSERT_EQ(effects.size(), 5u);
  EXPECT_EQ(effects[0].rfind("Shell_NotifyIcon delete size=152 id=734 ", 0), 0u) << effects[0];
  EXPECT_EQ(effects[1].rfind("Shell_NotifyIcon delete size=152 id=733 ", 0), 0u) << effects[1];
  EXPECT_EQ(effects[2].rfind("Shell_NotifyIcon delete size=152 id=732 ", 0), 0u) << effects[2];
  EXPECT_EQ(effects[3], "Sleep 400");
  EXPECT_EQ(effects[4], "PostQuitMessage 0");
  pl::MSG msg;
  EXPECT_EQ(pl::GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, pl::WM_QUIT);

  fake::world().log.clear();
  pl::DestroyWindow(window);
  EXPECT_TRUE(Log("PostQuitMessage").empty());  // the clean-up ran once
}

TEST_F(MainWindowMessages, QuitInTasksModeLeavesTheTrayAlone) {
  displaySettings.trayCount = 3;
  displaySettings.tasksMode = 1;
  pl::SendMessageW(window, MSG_QUIT, 0, 0);
  EXPECT_TRUE(Log("Shell_NotifyIcon").empty());
  EXPECT_EQ(Log("PostQuitMessage").size(), 1u);
}

// MSG_SHOW_MENU shows the menus the launcher asked for, one per message, and nothing for one
// that another program posts with any parameters (its wParam is never read as an address).
TEST_F(MainWindowMessages, ShowMenuShowsOnlyTheLaunchersOwnRequests) {
  WriteDeviceFile(u"\\a.pkm", "#CMD #NAME(A) #PATH(a.exe)\r\n");
  WriteDeviceFile(u"\\b.pkm", "#CMD #NAME(B) #PATH(b.exe)\r\n");
  for (pl::WPARAM forged : {pl::WPARAM(0x1234), pl::WPARAM(0), ~pl::WPARAM(0)})
    pl::SendMessageW(window, MSG_SHOW_MENU, forged, 0x5678);
  EXPECT_TRUE(Log("TrackPopupMenuEx").empty());

  RequestMenu(u"\\a.pkm");
  RequestMenu(u"\\b.pkm");
  fake::RunPostedMessages();
  Lines popups = Log("TrackPopupMenuEx");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_NE(popups[0].find("[A]"), std::string::npos) << popups[0];
  EXPECT_NE(popups[1].find("[B]"), std::string::npos) << popups[1];
  pl::SendMessageW(window, MSG_SHOW_MENU, 0x1234, 0);
  EXPECT_EQ(Log("TrackPopupMenuEx").size(), 2u) << "the queue is empty again";
}

TEST_F(MainWindowMessages, RestartMarksTheRestartAndQuits) {
  pl::SendMessageW(window, MSG_RESTART, 0, 0);
  EXPECT_TRUE(restartOnExit);
  EXPECT_EQ(Log("SendMessage " + Id(window) + " 1358").size(), 1u);
  EXPECT_EQ(Log("PostQuitMessage").size(), 1u);
}

// A quit or restart that arrives while a menu is open closes the menu, and only once the menu
// has gone takes the tray icons away and ends: nothing the open menu draws with is released
// under it, and the loop still gets its end.
TEST_F(MainWindowMessages, QuitOrRestartWithAMenuOpenClosesTheMenuThenEnds) {
  WriteDeviceFile(u"\\a.pkm", "#CMD #NAME(A) #PATH(a.exe)\r\n");
  pl::DestroyWindow(window);  // each round has a launcher of its own
  pl::MSG msg;
  pl::GetMessageW(&msg, nullptr, 0, 0);
  for (const pl::UINT message : {MSG_QUIT, MSG_RESTART}) {
    SCOPED_TRACE(message);
    restartOnExit = false;
    MenuWindow launcher;
    const pl::HWND main = CreateMainWindow(&launcher);
    fake::world().log.clear();
    fake::ChoosePopupLabel(u"A");  // a choice the closing cancels
    std::size_t endsWhileOpen = 0;
    fake::WhileTracking([&] {
      pl::SendMessageW(main, message, 0, 0);
      endsWhileOpen = Log("PostQuitMessage").size() + Log("Shell_NotifyIcon delete").size();
    });
    RequestMenu(u"\\a.pkm");
    fake::RunPostedMessages();
    fake::WhileTracking(nullptr);
    EXPECT_EQ(endsWhileOpen, 0u);
    EXPECT_EQ(Log("SendMessage " + Id(main) + " 31 ").size(), 1u) << "WM_CANCELMODE";
    EXPECT_TRUE(Log("ShellExecuteEx").empty()) << "the cancelled menu starts nothing";
    EXPECT_EQ(fake::LiveMenus(), 0);
    EXPECT_EQ(Log("PostQuitMessage").size(), 1u);
    EXPECT_EQ(restartOnExit, message == MSG_RESTART);
    EXPECT_EQ(pl::GetMessageW(&msg, nullptr, 0, 0), 0) << "the loop ends";
    pl::DestroyWindow(main);
  }
}

TEST_F(MainWindowMessages, RepositionFollowsTheSettings) {
  displaySettings.windowX = 20;
  displaySettings.windowW = 30;
  displaySettings.windowFromRight = 1;
  dpiX = dpiY = 192;
  pl::SendMessageW(window, MSG_REPOSITION, 0, 0);
  EXPECT_EQ(Log("MoveWindow"), Lines{"MoveWindow " + Id(window) + " 440,2,60,16 repaint=1"});
  EXPECT_EQ(windowPosX, 440);
  pl::RECT r;
  pl::GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 440);
  EXPECT_EQ(r.right, 500);
}

// With a window picture the hot spot is drawn in WM_ERASEBKGND at its 96-dpi size scaled with
// the horizontal dpi: stretched, or tiled with "#TILE" (windowTile 0), stretched when tiling
// fails; there is then no colour fill.
TEST_F(MainWindowMessages, WindowPictureIsStretchedOrTiled) {
  struct Case {
    int windowTile;
    bool tileFails;
    const char* first;
    const char* second;  // the fallback, or "" when none
  };
  const Case cases[] = {
      {1, false, "StretchBlt", ""},
      {0, false, "BitBlt", ""},
      {0, true, "BitBlt", "StretchBlt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "windowTile " << c.windowTile << " fails " << c.tileFails);
    displaySettings.windowTile = c.windowTile;
    displaySettings.windowW = 20;
    displaySettings.windowH = 10;
    dpiX = 192;
    dpiY = 96;
    object.windowPicture.Attach(fake::MakeBitmap(16, 16));
    if (c.tileFails) fake::FailGdiCall("BitBlt");
    fake::world().log.clear();
    fake::PaintWindow(window);
    Lines blits = Effects({"BitBlt", "StretchBlt"});
    ASSERT_FALSE(blits.empty());
    EXPECT_EQ(blits[0].rfind(std::string(c.first) + " " + fake::HandleText(fake::PaintDc(window)) +
                                 " 0 0 ",
                             0),
              0u)
        << blits[0];
    if (*c.second) {
      ASSERT_EQ(blits.back().rfind(c.second, 0), 0u);
      EXPECT_NE(blits.back().find(" 0 0 40 20 "), std::string::npos) << blits.back();
    } else {
      EXPECT_EQ(blits.back().rfind(c.first, 0), 0u);
    }
    EXPECT_TRUE(Log("FillRect").empty());
    object.windowPicture.Release();
  }
}
