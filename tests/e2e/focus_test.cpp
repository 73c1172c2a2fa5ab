// The activation around the launcher's menus on the emulated device: after a menu the program
// that was in front gets the keys again, keystroke commands picked from a menu reach it, the
// launcher's windows on the top bar stay above it after a tasks run, the icons panel's first
// fill leaves out the program in front, the transparent close button takes the bar's colour,
// and a tray icon opens its menu right after "#STOPPROC" ended the program in front.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/devshell_link.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBarColour = 0x6C3C1C;  // devshell's bar, RGB(0x1C, 0x3C, 0x6C)
constexpr char kTasksButton[] = "button windows\\AppButtons\\pelkmenutasks.lnk";

// Centre of the popup's entry i (20 pixels tall at 96 dpi, below the menu's frame).
int EntryY(const WindowInfo& popup, int i) { return popup.top + 3 + 10 + 20 * i; }

class Focus : public DeviceTest {
 protected:
  // The resident launcher with the hot spot at the top bar's left end and extra settings lines.
  void StartResident(const std::string& extra = "") {
    ASSERT_TRUE(WriteFile("focus_e2e.pkc", "#MENU focus_e2e.pkm\r\n#FONTNAME Tahoma\r\n"
                                           "#FONTSIZE 9\r\n" + extra));
    resident_ = std::make_unique<Program>("pelkmenu.exe", std::vector<std::string>{
                                                              "#config(focus_e2e.pkc)"});
    ASSERT_NE(hotSpot_ = WaitWindow("PelkMenu", "*", kStartMs), 0u);
  }

  // A tap on the hot spot; the menu it opened, once it takes input.
  std::optional<WindowInfo> OpenMenu() {
    std::optional<WindowInfo> spot = GetWindowInfo(hotSpot_);
    if (!spot || !Xdo("mousemove " + At(spot->left + 4, spot->top + 4) + " click 1")) return {};
    return WaitPopup(5000);
  }

  static bool MenuClosed() { return WaitUntil([] { return !WaitPopup(0); }, 5000); }

  std::unique_ptr<Program> resident_;
  Hwnd hotSpot_ = 0;
};

bool WriteMenu(const std::string& lines) { return WriteFile("focus_e2e.pkm", lines); }

TEST_F(Focus, AfterADismissedMenuTheProgramInFrontGetsTypedKeys) {
  ASSERT_TRUE(WriteMenu("#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe)\r\n"));
  ASSERT_NO_FATAL_FAILURE(StartResident());
  Notepad notepad;
  ASSERT_NE(notepad.window(), 0u);
  ASSERT_TRUE(WaitUntil([&] { return ForegroundWindow() == notepad.window(); }, kStartMs));
  const struct {
    const char* dismiss;
    const char* typed;
    const char* text;
  } cases[] = {{"mousemove 240 12 click 1", "abc", "abc"},  // a tap on the bar beside the menu
               {"key Escape", "def", "abcdef"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dismiss);
    ASSERT_TRUE(OpenMenu()) << "no menu opened";
    ASSERT_TRUE(Xdo(c.dismiss));
    ASSERT_TRUE(MenuClosed());
    EXPECT_TRUE(WaitUntil([&] { return ForegroundWindow() == notepad.window(); }, 3000))
        << "notepad is in front again";
    ASSERT_TRUE(TypeText(c.typed));
    EXPECT_EQ(notepad.WaitText(c.text), c.text);
  }
}

TEST_F(Focus, KeywordAndPastePickedFromAMenuReachNotepadInFront) {
  ASSERT_TRUE(WriteMenu("#KEYWORD #NAME(Greet) #TEXT(Hello)\r\n"
                        "#KEYWORD #NAME(Clip) #TEXT(#[, world])\r\n"
                        "#PASTE\r\n"));
  ASSERT_NO_FATAL_FAILURE(StartResident());
  Notepad notepad;
  ASSERT_NE(notepad.window(), 0u);
  ASSERT_TRUE(WaitUntil([&] { return ForegroundWindow() == notepad.window(); }, kStartMs));
  const struct {
    int entry;
    const char* text;
  } picks[] = {{0, "Hello"}, {1, "Hello"}, {2, "Hello, world"}, {0, "Hello, worldHello"}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.entry);
    std::optional<WindowInfo> popup = OpenMenu();
    ASSERT_TRUE(popup) << "no menu opened";
    ASSERT_TRUE(Xdo("mousemove " + At(popup->left + 40, EntryY(*popup, pick.entry)) + " click 1"));
    ASSERT_TRUE(MenuClosed());
    EXPECT_EQ(notepad.WaitText(pick.text), pick.text);
  }
}

// The tasks button starts a tasks run; its menu closed by a tap on the Today screen ends it.
TEST_F(Focus, AfterATasksRunClosedByAnOutsideTapTheHotSpotStillOpensItsMenu) {
  ASSERT_TRUE(WriteMenu("#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe)\r\n"));
  ASSERT_NO_FATAL_FAILURE(StartResident("#BATTERY(150,9,60,8) bitemplate(#IS[Q:\\])\r\n"));
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    std::optional<std::int64_t> taken = SendCopyData(TopBar(), devshell::kRequestButton, kTasksButton);
    ASSERT_TRUE(taken && *taken == 1);
    ASSERT_TRUE(WaitUntil([] { return ProcessCount("pelkmenu.exe") == 2 && WaitPopup(0); },
                          kStartMs))
        << "no tasks menu";
    ASSERT_TRUE(Xdo("mousemove 240 400 click 1"));
    ASSERT_TRUE(WaitUntil([] { return ProcessCount("pelkmenu.exe") == 1; }, kStartMs));
    ASSERT_TRUE(OpenMenu()) << "the hot spot opened nothing";
    ASSERT_TRUE(Xdo("key Escape"));
    ASSERT_TRUE(MenuClosed());
  }
}

// The button's own colour is green; transparent, it shows the bar's around its white cross.
TEST_F(Focus, TheTransparentCloseButtonTakesTheBarsColour) {
  ASSERT_TRUE(WriteMenu("#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe)\r\n"));
  ASSERT_NO_FATAL_FAILURE(
      StartResident("#CLOSEBUTTON #TRANSPARENTBGCOLOR\r\n#BCCOLOR 10,200,10\r\n"));
  Program task("taskapp.exe", {"class(Cover)", "title(Cover)"});
  ASSERT_NE(WaitWindow("Cover", "Cover", kStartMs), 0u);
  std::optional<WindowInfo> button;
  ASSERT_TRUE(WaitUntil([&] {
    button = GetWindowInfo(FindWindow("PelkMClose"));
    return button && button->visible;
  }, kStartMs));
  std::uint32_t seen = 0;
  EXPECT_TRUE(WaitUntil([&] {
    Screenshot shot = TakeScreenshot();
    return (seen = shot.Pixel(button->left + 1, button->top + 1)) == kBarColour &&
           shot.Pixel(button->right - 2, button->bottom - 2) == kBarColour;
  }, 3000)) << std::hex << seen;
}

// Back's icon alone: Front is in front. Without a window event after the restart the panel
// shows its first fill for good.
TEST_F(Focus, TheIconsPanelAfterARestartLeavesOutTheProgramInFront) {
  ASSERT_TRUE(WriteMenu("#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe)\r\n"));
  ASSERT_NO_FATAL_FAILURE(
      StartResident("#ICONSPANEL #ICONSPANEL(1) #X(12) #Y(5) #W(160) #H(16)\r\n"));
  Program back("taskapp.exe", {"class(BackTask)", "title(Back)"});
  ASSERT_NE(WaitWindow("BackTask", "Back", kStartMs), 0u);
  Program front("taskapp.exe", {"class(FrontTask)", "title(Front)"});
  const Hwnd frontWindow = WaitWindow("FrontTask", "Front", kStartMs);
  ASSERT_NE(frontWindow, 0u);
  ASSERT_TRUE(WaitUntil([&] { return ForegroundWindow() == frontWindow; }, kStartMs));
  for (int restart = 0; restart < 3; ++restart) {
    SCOPED_TRACE(restart);
    const Hwnd old = FindWindow("PelkMIcons");
    ASSERT_TRUE(PostMessage(FindWindow("PelkMenu"), 1357));  // MSG_RESTART
    Hwnd panel = 0;
    ASSERT_TRUE(WaitUntil([&] { return (panel = FindWindow("PelkMIcons")) && panel != old; },
                          kStartMs));
    std::optional<WindowInfo> info;
    EXPECT_TRUE(WaitUntil([&] {
      info = GetWindowInfo(panel);
      return info && info->visible && info->right - info->left == 16;
    }, 3000)) << "one icon of 16 pixels; width seen " << (info ? info->right - info->left : -1);
  }
}

// "#STOPPROC" closes the program in front, which hands the activation to the Today window; the
// tray icon (Wine's notification area) must still take the next tap.
TEST_F(Focus, AShowRequestRightAfterStopProcOpensTheMenu) {
  ASSERT_TRUE(WriteMenu("#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe)\r\n"));
  ASSERT_NO_FATAL_FAILURE(StartResident("#TRAY CMD(focus_e2e.pkm)\r\n"));
  Hwnd tray = 0;
  std::optional<WindowInfo> area;
  ASSERT_TRUE(WaitUntil([&] {
    tray = FindWindow("__winex11_standalone_tray");
    area = tray ? GetWindowInfo(tray) : std::nullopt;
    return area && area->visible && area->top > 320;
  }, kStartMs));
  const std::string icon = At(area->left + (area->bottom - area->top) / 2,
                              (area->top + area->bottom) / 2);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Program task("taskapp.exe", {"title(Stop me)"});
    ASSERT_NE(WaitWindow("TaskApp", "Stop me", kStartMs), 0u);
    ASSERT_EQ(RunProgram("pelkmenu.exe", {"#STOPPROC", "#TEXT(TaskApp.exe)"}), 33);
    ASSERT_TRUE(task.Wait(5000).has_value()) << "the task was not ended";
    ASSERT_TRUE(Xdo("mousemove " + icon + " click 1"));
    EXPECT_TRUE(WaitPopup(5000)) << "no menu from the tray icon";
    ASSERT_TRUE(Xdo("mousemove 240 12 click 1"));  // a tap on the bar closes it
    ASSERT_TRUE(MenuClosed());
  }
}

}  // namespace
}  // namespace e2e
