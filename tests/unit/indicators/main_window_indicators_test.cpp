// The main window creates the indicator windows the settings turn on, in the order close
// button, status window, icons panel, and closes them when it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "launcher/menuwindow/main_window.h"
#include "launcher/menuwindow/window_placement.h"
#include "platform/fake/draw.h"
#include "platform/fake/screen.h"
#include "platform/shell_messages.h"
#include "tests/unit/indicators/indicator_fixture.h"

namespace {

using MainWindowIndicators = IndicatorTest;

std::string ClassOf(const std::string& createLine) {
  std::size_t at = createLine.find(' ', 13) + 1;
  return createLine.substr(at, createLine.find(' ', at) - at);
}

TEST_F(MainWindowIndicators, AreCreatedWhenOnAndClosedWithTheMainWindow) {
  AddTopBar();
  displaySettings.closeButtonOn = displaySettings.statusOn = displaySettings.iconsPanelOn = 1;
  ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
  auto object = std::make_unique<MenuWindow>();
  pl::HWND window = CreateMainWindow(object.get());
  ASSERT_NE(window, nullptr);
  std::vector<std::string> created;
  for (const std::string& line : Log("CreateWindow ")) created.push_back(ClassOf(line));
  EXPECT_EQ(created, (std::vector<std::string>{"PelkMenu", "PelkMClose", "PelkMBatt",
                                               "PelkMIcons"}));
  const pl::HWND indicators[] = {object->closeButton.window, object->statusWindow.window,
                                 object->iconsPanel.window};
  for (pl::HWND w : indicators) EXPECT_TRUE(pl::IsWindow(w));

  pl::SendMessageW(window, pl::WM_DESTROY, 0, 0);
  for (pl::HWND w : indicators) {
    EXPECT_EQ(Log("SendMessage " + Id(w) + " 16 0 0").size(), 1u);
    EXPECT_FALSE(pl::IsWindow(w));
  }
  pl::DestroyWindow(window);
  mainWindow = nullptr;
}

// A screen rotation reaches each indicator as MSG_REPOSITION (relayed by the watcher
// supervision): each lays itself out for the new screen.
TEST_F(MainWindowIndicators, LayThemselvesOutAgainForARotatedScreen) {
  AddTopBar();
  DisplaySettings& s = displaySettings;
  s.closeButtonOn = s.statusOn = s.iconsPanelOn = 1;
  s.statusStyle = 1;
  s.statusFromRight = 1;
  s.statusX = 120;
  s.iconsPanelFromBottom = 1;
  s.iconsPanelY = 30;
  s.iconsPanelH = 16;
  ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
  auto object = std::make_unique<MenuWindow>();
  pl::HWND window = CreateMainWindow(object.get());
  ASSERT_NE(window, nullptr);
  fake::SetScreen(640, 480, 96, 96);
  for (pl::HWND w : {relayTargets.statusWindow.load(), relayTargets.closeButton.load(),
                     relayTargets.iconsPanel.load()})
    pl::SendMessageW(w, MSG_REPOSITION, 0, 0);
  EXPECT_EQ(Edges(object->statusWindow.window), (std::vector<int>{520, 0, 606, 8}));
  EXPECT_EQ(Edges(object->closeButton.window), (std::vector<int>{614, 0, 640, 26}));
  // With no icons the panel stays hidden; its place is kept for the next refresh.
  fake::AddWindow(u"App", u"Notes", {0, 26, 640, 480}, 21);
  fake::AddShellIcon(u"\\windows\\shell32.exe");  // what a process not opened shows
  pl::SendMessageW(object->iconsPanel.window, pl::kTaskbarEvent, 0, 0);
  EXPECT_EQ(Edges(object->iconsPanel.window)[1], 450);
  pl::DestroyWindow(window);
  mainWindow = nullptr;
}

TEST_F(MainWindowIndicators, AreLeftOutInADisplayOnlyRun) {
  AddTopBar();
  displaySettings.closeButtonOn = displaySettings.statusOn = displaySettings.iconsPanelOn = 1;
  displaySettings.displayOnly = 1;
  ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
  auto object = std::make_unique<MenuWindow>();
  pl::HWND window = CreateMainWindow(object.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Log("CreateWindow ").size(), 1u);
  pl::DestroyWindow(window);
  mainWindow = nullptr;
}

}  // namespace
