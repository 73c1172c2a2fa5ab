// Task management on the emulated device, with taskapp windows as the running tasks: the close
// commands, a task that ignores WM_CLOSE, the keep-open list, the tasks menu shown by the
// hardware button beside a resident launcher, switching to a picked task, "#STOPPROC", and the
// tasks menu at 192 dpi.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/devshell_link.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kExitCommandRan = 33;
constexpr char kTasksButton[] = "button windows\\AppButtons\\pelkmenutasks.lnk";

class Tasks : public DeviceTest {
 protected:
  // A task window of its own taskapp process, in front once it is shown.
  Hwnd StartTask(const std::string& title, const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{"title(" + title + ")"};
    args.insert(args.end(), options.begin(), options.end());
    tasks_.push_back(std::make_unique<Program>("taskapp.exe", args));
    return WaitWindow("TaskApp", title, kStartMs);
  }

  // Runs a command start of the launcher; its exit code.
  static std::optional<int> Command(const std::vector<std::string>& args) {
    return RunProgram("pelkmenu.exe", args);
  }

  static bool Exists(Hwnd window) { return GetWindowInfo(window).has_value(); }

  // The visible popup menus, as their window records.
  static std::vector<WindowInfo> Popups() {
    std::vector<WindowInfo> out;
    for (const ListedWindow& w : ListWindows())
      if (w.visible && w.className == "#32768")
        if (std::optional<WindowInfo> info = GetWindowInfo(w.hwnd)) out.push_back(*info);
    return out;
  }

  // The one open popup menu, once it takes input.
  static std::optional<WindowInfo> WaitPopup() {
    std::optional<WindowInfo> popup;
    WaitUntil([&] { return (popup = e2e::WaitPopup(0)) && Popups().size() == 1; }, kStartMs);
    return popup && Popups().size() == 1 ? popup : std::nullopt;
  }

  static bool PressTasksButton() {
    std::optional<std::int64_t> taken = SendCopyData(TopBar(), devshell::kRequestButton, kTasksButton);
    return taken && *taken == 1;
  }

  std::vector<std::unique_ptr<Program>> tasks_;
};

TEST_F(Tasks, CloseOthersSparesTheFrontTaskAndCloseCurrentClosesIt) {
  Hwnd c = StartTask("C");
  Hwnd b = StartTask("B");
  Hwnd a = StartTask("A");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Command({"#CLOSEB"}), kExitCommandRan);
  EXPECT_TRUE(WaitNoWindow("TaskApp", "B", 5000));
  EXPECT_TRUE(WaitNoWindow("TaskApp", "C", 5000));
  EXPECT_TRUE(Exists(a));
  EXPECT_EQ(Command({"#CLOSEC"}), kExitCommandRan);
  EXPECT_TRUE(WaitNoWindow("TaskApp", "A", 5000));
  EXPECT_NE(FindWindow("DesktopExplorerWindow", "Desktop"), 0u) << "the Today screen stays";
}

TEST_F(Tasks, ATaskIgnoringCloseIsTerminatedUnlessTheSettingsSayNoKill) {
  ASSERT_TRUE(WriteFile("nokill.pkc", "#CLOSEBUTTON #NOKILL\r\n"));
  Hwnd stubborn = StartTask("Stubborn", {"#ignoreclose"});
  ASSERT_NE(stubborn, 0u);
  EXPECT_EQ(Command({"#config(nokill.pkc)", "#CLOSEC"}), kExitCommandRan);
  EXPECT_TRUE(Exists(stubborn)) << "the close steps are over when the command ends";
  EXPECT_TRUE(tasks_.back()->Running());
  EXPECT_EQ(Command({"#CLOSEC"}), kExitCommandRan);
  EXPECT_EQ(tasks_.back()->Wait(5000), 1) << "terminated with exit code 1";
  EXPECT_FALSE(Exists(stubborn));
}

// "Phone" is a line of the sample notclosetasks.txt.
TEST_F(Tasks, AKeepOpenTaskSurvivesCloseAll) {
  Hwnd phone = StartTask("Phone");
  Hwnd notes = StartTask("Notes");
  ASSERT_TRUE(phone && notes);
  EXPECT_EQ(Command({"#CLOSEA"}), kExitCommandRan);
  EXPECT_TRUE(WaitNoWindow("TaskApp", "Notes", 5000));
  EXPECT_TRUE(Exists(phone));
}

TEST_F(Tasks, StopProcessEndsTheNamedProgram) {
  ASSERT_NE(StartTask("Stop me", {"#ignoreclose"}), 0u);
  EXPECT_EQ(Command({"#STOPPROC", "#TEXT(other.exe;TaskApp.exe)"}), kExitCommandRan);
  EXPECT_EQ(tasks_.back()->Wait(5000), 1);
  EXPECT_EQ(FindWindow("TaskApp", "Stop me"), 0u);
}

// The button bound to the tasks shortcut starts a tasks run beside the resident launcher; its
// menu has no ".." (entries are 20 pixels tall at 96 dpi, separators a few), a second press while
// it is open ends at once, and the picked task comes to the front.
TEST_F(Tasks, TheTasksButtonShowsTheTasksBesideTheResidentLauncher) {
  Program resident("pelkmenu.exe");
  ASSERT_NE(WaitWindow("PelkMenu", "*", kStartMs), 0u);
  Hwnd lower = StartTask("Lower");
  Hwnd upper = StartTask("Upper");
  ASSERT_TRUE(lower && upper);

  ASSERT_TRUE(PressTasksButton());
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup) << "no tasks menu appeared";
  const int height = popup->bottom - popup->top;
  EXPECT_GE(height, (2 + 4) * 20 + 3 * 2) << "two tasks, four commands and three separators";
  EXPECT_LT(height, (2 + 4 + 1) * 20) << "and no \"..\"";
  EXPECT_TRUE(resident.Running());

  ASSERT_TRUE(PressTasksButton());
  EXPECT_TRUE(WaitUntil([] { return ProcessCount("pelkmenu.exe") == 2; }, kStartMs))
      << "the second tasks run ends at once";
  std::vector<WindowInfo> open = Popups();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].top, popup->top);
  EXPECT_EQ(open[0].bottom, popup->bottom);

  ASSERT_TRUE(Xdo("mousemove " + At(popup->left + 40, popup->top + 3 + 20 + 10) + " click 1"));
  EXPECT_TRUE(WaitUntil([&] { return ForegroundWindow() == lower; }, kStartMs))
      << "the second entry, the lower task, is in front";
  EXPECT_TRUE(WaitUntil([] { return ProcessCount("pelkmenu.exe") == 1; }, kStartMs))
      << "the tasks run ends with its menu";
  EXPECT_TRUE(resident.Running());
}

// On the VGA device: entries of 40 pixels; the tasks' titles are drawn in the text colour.
TEST_F(Tasks, TheTasksMenuWithThreeTasksAt192Dpi) {
  SetLogPixels(192);
  for (const char* title : {"Calendar", "Contacts", "Notes"}) ASSERT_NE(StartTask(title), 0u);
  Program menu("pelkmenu.exe", {"#TASKS"});
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->top, 52, 2) << "below the top bar of ScaleToDpi(26)";
  EXPECT_GE(popup->bottom - popup->top, (3 + 4) * 40 + 3 * 4);
  EXPECT_LT(popup->bottom - popup->top, (3 + 4 + 1) * 40);
  // The dark pixels of each entry's title, once the popup is painted.
  auto titlePixels = [&](const Screenshot& shot, int row) {
    int text = 0;
    const int top = popup->top + 3 + row * 40;
    for (int y = top; y < top + 40; ++y)
      for (int x = popup->left + 48; x < popup->right - 8; ++x) text += shot.Pixel(x, y) == 0;
    return text;
  };
  auto titlesDrawn = [&] {
    Screenshot shot = TakeScreenshot();
    for (int row = 0; row < 3; ++row)
      if (titlePixels(shot, row) <= 40) return false;
    return true;
  };
  EXPECT_TRUE(WaitUntil(titlesDrawn, 5000));
  EXPECT_TRUE(SaveScreenshotPng(StateDir() + "/tasks_menu_192.png"));
  Screenshot shot = TakeScreenshot();
  for (int row = 0; row < 3; ++row)
    EXPECT_GT(titlePixels(shot, row), 40) << "the title of task " << row << " is drawn";
  ASSERT_TRUE(Xdo("mousemove 470 630 click 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

}  // namespace
}  // namespace e2e
