// pelkmenu's start-up under Wine as the device shows it: the registry values it writes, the
// shortcut files, and the main window: the hot spot on the top bar, hidden, deaf to WM_CLOSE.
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr std::uint32_t kDefaultWindowColour = 0x000080;  // wnColor, a COLORREF

int ScaleToDpi(int v, int dpi) { return v < 0 ? -((-v * dpi + 48) / 96) : (v * dpi + 48) / 96; }

Hwnd StartResident(Program& program) {
  return program.started() ? WaitWindow("PelkMenu", "*", kStartMs) : 0;
}

using StartupWindow = DeviceTest;

TEST_F(StartupWindow, WritesVersionAndScreenValues) {
  Program menu("pelkmenu.exe");
  ASSERT_NE(StartResident(menu), 0u);
  EXPECT_EQ(RegDword("SOFTWARE\\PELK\\PelkMenu", "V1"), 1u);
  EXPECT_EQ(RegDword("SOFTWARE\\PELK\\PelkMenu", "V2"), 2u);
  EXPECT_EQ(RegDword("SOFTWARE\\PELK\\PelkMenu", "V3"), 170u);
  std::optional<WindowInfo> bar = GetWindowInfo(TopBar());
  ASSERT_TRUE(bar);
  EXPECT_EQ(RegDword("Software\\pelk\\pelkmenu", "sbsize"), std::uint32_t(bar->bottom));
  EXPECT_EQ(RegDword("Software\\pelk\\pelkmenu", "sws"), 480u);
  EXPECT_EQ(RegDword("Software\\pelk\\pelkmenu", "shs"), 640u);
}

TEST_F(StartupWindow, WithoutTopBarTheBarSizeIs28AndTheWindowIsTopLevel) {
  StopDevShell();
  {
    Program menu("pelkmenu.exe");
    Hwnd window = StartResident(menu);
    EXPECT_NE(window, 0u);
    // A start that ends at once (it took another instance's event for a running one) leaves
    // its values unwritten.
    EXPECT_TRUE(menu.Running()) << "the launcher ended at once";
    EXPECT_EQ(RegDword("Software\\pelk\\pelkmenu", "sbsize"), 28u);
    std::optional<WindowInfo> info = GetWindowInfo(window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->owner, 0u);
    EXPECT_TRUE(info->visible);
  }
  ASSERT_TRUE(StartDevShell());
}

TEST_F(StartupWindow, RewritesBothShortcutFilesWithExactlyTheirText) {
  const std::string show = "\\Windows\\AppButtons\\pelkmenushow.lnk";
  const std::string tasks = "\\Windows\\AppButtons\\pelkmenutasks.lnk";
  ASSERT_TRUE(WriteFile(show, "stale text from an older start"));
  Program menu("pelkmenu.exe");
  ASSERT_NE(StartResident(menu), 0u);
  EXPECT_EQ(ReadFile(show), "1#:PELKMENU #DISPLAY");
  EXPECT_EQ(ReadFile(tasks), "1#:PELKMENU #TASKS");
  // A later start rewrites them rather than appending.
  EXPECT_EQ(RunProgram("pelkmenu.exe", {}, 10000), 0);
  EXPECT_EQ(ReadFile(show), "1#:PELKMENU #DISPLAY");
  EXPECT_EQ(ReadFile(tasks), "1#:PELKMENU #TASKS");
}

// The hot spot of the default settings (1, 1, 8, 8 at 96 dpi) lies on the top bar and is
// painted in the window colour, at the screen dpi the program starts with.
TEST_F(StartupWindow, HotSpotSitsOnTheTopBarInTheWindowColour) {
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    SetLogPixels(dpi);
    Program menu("pelkmenu.exe", {"#config(defaults.pkc)"});  // no such file: the defaults
    Hwnd window = StartResident(menu);
    ASSERT_NE(window, 0u);
    std::optional<WindowInfo> spot = GetWindowInfo(window);
    std::optional<WindowInfo> bar = GetWindowInfo(TopBar());
    ASSERT_TRUE(spot && bar);
    EXPECT_TRUE(spot->visible);
    const int x = ScaleToDpi(1, dpi), size = ScaleToDpi(8, dpi);
    EXPECT_EQ((std::vector<int>{spot->left, spot->top, spot->right, spot->bottom}),
              (std::vector<int>{x, x, x + size, x + size}));
    EXPECT_TRUE(spot->left >= bar->left && spot->right <= bar->right && spot->top >= bar->top &&
                spot->bottom <= bar->bottom);

    // Inside its one-pixel border the whole client area has the colour.
    Screenshot shot;
    auto painted = [&] {
      shot = TakeScreenshot();
      for (int py = spot->top + 1; py < spot->bottom - 1; ++py)
        for (int px = spot->left + 1; px < spot->right - 1; ++px)
          if (shot.Pixel(px, py) != kDefaultWindowColour) return false;
      return true;
    };
    EXPECT_TRUE(WaitUntil(painted, 5000, 50))
        << std::hex << "centre pixel " << shot.Pixel(x + size / 2, x + size / 2);
    EXPECT_NE(shot.Pixel(spot->right + 2, x + size / 2), kDefaultWindowColour);  // the bar beside
    menu.Stop();
  }
}

TEST_F(StartupWindow, HideWindowInTheSettingsGivesAHiddenWindow) {
  ASSERT_TRUE(WriteFile("hidden.pkc", "; tray only\r\n#HIDEWINDOW\r\n"));
  Program menu("pelkmenu.exe", {"#config(hidden.pkc)"});
  Hwnd window = StartResident(menu);
  ASSERT_NE(window, 0u);
  std::optional<WindowInfo> info = GetWindowInfo(window);
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->visible);
  EXPECT_TRUE(menu.Running());
}

TEST_F(StartupWindow, CloseRequestsFromAnotherProgramLeaveItRunning) {
  Program menu("pelkmenu.exe");
  Hwnd window = StartResident(menu);
  ASSERT_NE(window, 0u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(SendMessage(window, 16 /* WM_CLOSE */), 1);
  EXPECT_TRUE(menu.Running());
  std::optional<WindowInfo> info = GetWindowInfo(window);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->visible);
}

}  // namespace
}  // namespace e2e
