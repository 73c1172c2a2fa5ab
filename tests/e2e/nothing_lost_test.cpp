// Nothing lost on the emulated device: a display run's pick survives the resident launcher's
// later saves, "#SSCREEN" from the command line writes its picture before the process ends, a
// launcher killed while it writes the watcher runs its watcher at the next start, and a quit or
// restart message with a menu open ends (or restarts) the launcher as it does without one.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kEndMs = 5000;
const char kUsageFile[] = "pelkmenu.pkr";
const char kTaskApp[] =
    "#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe) #PARAMETERS(record(\\pelk\\starts.txt))";
// The hot spot on the right end of the top bar.
const char kSettings[] =
    "#MENU lost_e2e.pkm\r\n#FONTNAME Tahoma\r\n#FONTSIZE 9\r\n#WINDOW(460,1,16,16)\r\n";

// A click on the first entry of the open popup.
bool ClickFirstEntry(const WindowInfo& popup) {
  return Xdo("mousemove " + At(popup.left + 40, popup.top + 13) + " click 1");
}

// A tap on the resident's hot spot; the popup it opens.
std::optional<WindowInfo> OpenMainMenu() {
  const Hwnd hotSpot = WaitWindow("PelkMenu", "*", kStartMs);
  std::optional<WindowInfo> spot = hotSpot ? GetWindowInfo(hotSpot) : std::nullopt;
  if (!spot || !Xdo("mousemove " + At(spot->left + 6, spot->top + 6) + " click 1")) return {};
  return WaitPopup();
}

std::size_t StartsRecorded() {
  const std::string starts = ReadFile("starts.txt").value_or("");
  std::size_t n = 0;
  for (std::size_t at = 0; (at = starts.find("start", at)) != std::string::npos; ++at) ++n;
  return n;
}

// The count of the usage line whose text is `text`, 0 when there is none.
int CountOf(const std::string& text) {
  for (const std::string& line : Lines(ReadFile(kUsageFile).value_or("")))
    if (line.find('#') != std::string::npos && line.substr(line.find('#')) == text)
      return std::atoi(line.c_str());
  return 0;
}

class NothingLost : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    RemoveFile(kUsageFile);
    RemoveFile("starts.txt");
    RegDeleteKey("SOFTWARE\\Microsoft\\Shell\\TaskSwitch");
    ASSERT_TRUE(WriteFile("lost_e2e.pkc", kSettings));
    ASSERT_TRUE(WriteFile("lost_e2e.pkm", std::string(kTaskApp) + "\r\n"));
  }
};

// The resident has loaded the file (count 5) before the display run picks the entry (6); its
// own pick then adds to the 6 it finds, and its save at the end keeps them both.
TEST_F(NothingLost, ADisplayRunsPickSurvivesTheResidentsLaterSaves) {
  ASSERT_TRUE(WriteFile(kUsageFile, "5" + std::string(kTaskApp) + "\r\n"));
  Program resident("pelkmenu.exe", {"#config(lost_e2e.pkc)"});
  ASSERT_NE(WaitWindow("PelkMSmart", "*", kStartMs), 0u) << "the resident's usage list is up";

  {
    Program display("pelkmenu.exe", {"#DISPLAY", "#config(lost_e2e.pkc)"});
    std::optional<WindowInfo> popup = WaitPopup(kStartMs);
    ASSERT_TRUE(popup) << "no popup of the display run";
    ASSERT_TRUE(ClickFirstEntry(*popup));
    EXPECT_EQ(display.Wait(kStartMs), 0);
  }
  ASSERT_TRUE(WaitUntil([] { return StartsRecorded() >= 1; }, kStartMs));
  EXPECT_EQ(CountOf(kTaskApp), 6) << ReadFile(kUsageFile).value_or("");

  std::optional<WindowInfo> popup = OpenMainMenu();
  ASSERT_TRUE(popup) << "no popup of the resident";
  ASSERT_TRUE(ClickFirstEntry(*popup));
  ASSERT_TRUE(WaitUntil([] { return StartsRecorded() >= 2; }, kStartMs));
  EXPECT_TRUE(WaitUntil([] { return CountOf(kTaskApp) == 7; }, kStartMs))
      << "the resident's pick is added to the display run's: "
      << ReadFile(kUsageFile).value_or("");

  ASSERT_TRUE(PostMessage(FindWindow("PelkMenu"), 1358));
  EXPECT_TRUE(resident.Wait(kStartMs).has_value());
  EXPECT_EQ(CountOf(kTaskApp), 7) << "the save at its end keeps both picks: "
                                  << ReadFile(kUsageFile).value_or("");
}

// The 24-bit picture of the 480 x 640 screen, written before the process ends.
TEST_F(NothingLost, ACaptureStartedFromTheCommandLineWritesTheScreen) {
  namespace fs = std::filesystem;
  const std::string prefix = "shot_e2e_";
  for (const fs::directory_entry& e : fs::directory_iterator(ProgramDir()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) fs::remove(e.path());
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#SSCREEN", "#PATH(\\pelk\\" + prefix + ")", "#TIME(200)"},
                       kStartMs),
            33);
  std::vector<fs::path> shots;
  for (const fs::directory_entry& e : fs::directory_iterator(ProgramDir()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) shots.push_back(e.path());
  ASSERT_EQ(shots.size(), 1u) << "one picture, there when the process has ended";
  EXPECT_EQ(shots[0].extension(), ".bmp");
  const std::string bmp = ReadFile("C:\\pelk\\" + shots[0].filename().string()).value_or("");
  ASSERT_EQ(bmp.size(), 54u + 640u * 480u * 3u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(bmp[28], 24) << "24 bits a pixel";

  // The top bar as the screen shows it now: the picture's rows run from the bottom up, BGR.
  const Screenshot screen = TakeScreenshot();
  ASSERT_TRUE(screen.valid());
  const int y = 5;
  int same = 0;
  for (int x = 0; x < 480; ++x) {
    const std::size_t at = 54 + std::size_t(639 - y) * 1440 + std::size_t(x) * 3;
    const std::uint32_t colour = std::uint8_t(bmp[at + 2]) | std::uint8_t(bmp[at + 1]) << 8 |
                                 std::uint32_t(std::uint8_t(bmp[at])) << 16;
    same += colour == screen.Pixel(x, y);
  }
  EXPECT_GT(same, 400) << "the picture's row " << y << " is the screen's";
}

// A launcher killed the moment the watcher file (or the new file it is written to) appears, as
// by a reset: everything ends and the shell starts again; the watcher path then holds nothing
// or the whole watcher, never a part. And the empty file an older launcher left in that moment:
// the next start writes the watcher again. Either way the next start runs its watcher.
TEST_F(NothingLost, ALauncherKilledWhileWritingTheWatcherRunsItAtTheNextStart) {
  namespace fs = std::filesystem;
  const std::string installed = "C:\\windows\\pelksw.exe";
  const fs::path file = HostPath(installed), fresh = HostPath(installed + ".new");
  const std::optional<std::string> built = ReadFile("C:\\pelk\\pelksw.exe");
  ASSERT_TRUE(built);
  ASSERT_TRUE(WriteFile("lost_icons.pkc", "#ICONSPANEL #ICONSPANEL(1)\r\n"));
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed while writing" : "an empty file left");
    RemoveFile(installed);
    RemoveFile(installed + ".new");
    if (killed) {
      Program menu("pelkmenu.exe", {"#config(lost_icons.pkc)"});
      ASSERT_TRUE(WaitUntil([&] { return fs::exists(file) || fs::exists(fresh); }, kStartMs, 0))
          << "the launcher wrote no watcher";
      menu.Stop();
      EndStrayPrograms();
      StopDevShell();
      ASSERT_TRUE(StartDevShell());
      const std::optional<std::string> left = ReadFile(installed);
      EXPECT_TRUE(!left || left == built) << "a part of the watcher: " << left->size() << " bytes";
    } else {
      ASSERT_TRUE(WriteFile(installed, ""));
    }

    Program again("pelkmenu.exe", {"#config(lost_icons.pkc)"});
    EXPECT_NE(WaitWindow("PELKSWATCH_CLASS", "*", kStartMs), 0u)
        << "no watcher runs; its file holds "
        << (fs::exists(file) ? std::to_string(fs::file_size(file)) : std::string("no"))
        << " bytes";
    EXPECT_TRUE(ReadFile(installed) == built);
    if (Hwnd w = FindWindow("PELKSWATCH_CLASS")) PostMessage(w, 1525);
    WaitNoWindow("PELKSWATCH_CLASS", "*", kStartMs);
  }
}

// Each message ends the launcher within 5 s, with a menu open as without one, with the same
// exit code; a restart's new launcher comes up.
TEST_F(NothingLost, QuitAndRestartWithTheMainMenuOpenEndAsWithout) {
  struct Case {
    std::uint32_t message;
    bool menuOpen;
  } const cases[] = {{1358, false}, {1358, true}, {1357, false}, {1357, true}};
  std::optional<int> withoutMenu;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message) + (c.menuOpen ? " with the menu open" : ""));
    std::optional<int> code;
    {
      Program menu("pelkmenu.exe", {"#config(lost_e2e.pkc)"});
      const Hwnd main = WaitWindow("PelkMenu", "*", kStartMs);
      ASSERT_NE(main, 0u);
      if (c.menuOpen) {
        ASSERT_TRUE(OpenMainMenu()) << "the main menu did not open";
      }
      ASSERT_TRUE(PostMessage(main, c.message));
      code = menu.Wait(kEndMs);
      ASSERT_TRUE(code) << "still running after 5 s";
      if (!c.menuOpen) withoutMenu = code;
      else EXPECT_EQ(code, withoutMenu) << "the exit code without a menu";
      if (c.message == 1357) {
        EXPECT_TRUE(WaitUntil([&] {
          const Hwnd w = FindWindow("PelkMenu");
          return w && w != main;
        }, kStartMs)) << "the restarted launcher is up";
      }
    }
    EndStrayPrograms();
  }
}

}  // namespace
}  // namespace e2e
