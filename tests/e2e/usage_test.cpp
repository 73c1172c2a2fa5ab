// The usage list on the emulated device: programs started from a menu become favourites that
// outlive the process, dead entries leave "#TOP", the control panel lists the stand-in applet
// and starts ctlpnl with it, the New menu lists the stand-in handler; a save cut short by a kill
// keeps the counts, and a forged 1025 from another program changes nothing.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

const char kUsageFile[] = "pelkmenu.pkr";  // the program path lower-cased, .exe -> .pkr
const char kTaskApp[] =
    "#CMD #NAME(Task App) #PATH(\\pelk\\taskapp.exe) #PARAMETERS(record(\\pelk\\starts.txt))";

// Settings whose main menu is `menu`, in the look the other menu tests use.
bool WriteSettings(const std::string& menu) {
  return WriteFile("usage_e2e.pkc", "#MENU " + menu + "\r\n#FONTNAME Tahoma\r\n#FONTSIZE 9\r\n");
}

// A display run of the settings above; clicks the first entry of its popup and waits for the
// process to end.
void PickFirstEntry() {
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(usage_e2e.pkc)"});
  std::optional<WindowInfo> popup = WaitPopup(kStartMs);
  ASSERT_TRUE(popup) << "no popup menu appeared";
  ASSERT_TRUE(Xdo("mousemove " + std::to_string(popup->left + 40) + " " +
                  std::to_string(popup->top + 13) + " click 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

bool StartsRecorded(std::size_t times) {
  std::optional<std::string> starts = ReadFile("starts.txt");
  std::size_t n = 0;
  for (std::size_t at = 0; starts && (at = starts->find("start", at)) != std::string::npos; ++at)
    ++n;
  return n >= times;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class Usage : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    RemoveFile(kUsageFile);
    RemoveFile("starts.txt");
    RegDeleteKey("SOFTWARE\\Microsoft\\Shell\\TaskSwitch");
  }
};

TEST_F(Usage, AProgramStartedThreeTimesBecomesTheFirstFavouriteAcrossRuns) {
  ASSERT_TRUE(WriteFile(kUsageFile, "2#CMD #NAME(Other) #PATH(\\pelk\\pelkmenu.exe)\r\n"));
  ASSERT_TRUE(WriteFile("usage_e2e.pkm", std::string(kTaskApp) + "\r\n"));
  ASSERT_TRUE(WriteSettings("usage_e2e.pkm"));
  for (std::size_t i = 1; i <= 3; ++i) {
    PickFirstEntry();
    ASSERT_TRUE(WaitUntil([&] { return StartsRecorded(i); }, kStartMs)) << "start " << i;
  }
  std::optional<std::string> usage = ReadFile(kUsageFile);
  ASSERT_TRUE(usage);
  const std::string first = FirstLine(*usage);
  EXPECT_EQ(first.substr(first.find('#'), 20), "#CMD #NAME(Task App)") << *usage;
  EXPECT_GE(std::atoi(first.c_str()), 3) << *usage;

  EndStrayPrograms();
  ASSERT_TRUE(WriteSettings("#TOP"));
  PickFirstEntry();  // a new process: the favourites come from the file
  EXPECT_TRUE(WaitUntil([] { return StartsRecorded(4); }, kStartMs))
      << "the first favourite is the task app";
}

TEST_F(Usage, ADeletedProgramLeavesTheFavourites) {
  ASSERT_TRUE(WriteFile(kUsageFile, "9#CMD #NAME(Gone) #PATH(\\pelk\\gone.exe)\r\n1" +
                                        std::string(kTaskApp) + "\r\n"));
  ASSERT_TRUE(WriteSettings("#TOP"));
  PickFirstEntry();
  EXPECT_TRUE(WaitUntil([] { return StartsRecorded(1); }, kStartMs))
      << "the dead entry is not shown, so the task app is first";
  std::optional<std::string> usage = ReadFile(kUsageFile);
  ASSERT_TRUE(usage);
  EXPECT_EQ(usage->find("gone.exe"), std::string::npos) << "and it left the usage file";
}

// The rig installs the stand-in applet and ctlpnl in the Windows folder.
TEST_F(Usage, TheControlPanelListsTheStandInAppletAndStartsCtlpnlWithIt) {
  ASSERT_TRUE(WriteSettings("#CONTROLPANEL"));
  PickFirstEntry();
  EXPECT_TRUE(WaitDeviceLogLine("ctlpnl rigapplet.cpl,0", kStartMs));
}

// The rig registers the stand-in handler, "Rig note".
TEST_F(Usage, TheNewMenuListsTheStandInHandler) {
  ASSERT_TRUE(WriteFile("usage_e2e.pkm", "#INSERTMENUNEW\r\n"));
  ASSERT_TRUE(WriteSettings("usage_e2e.pkm"));
  PickFirstEntry();
  EXPECT_TRUE(WaitDeviceLogLine("newdoc Rig note", kStartMs));
}

// The count of the usage line that names the stand-in shell's program, 0 when there is none.
int ShellCount(const std::string& usage) {
  for (const std::string& line : Lines(usage))
    if (line.find("devshell.exe") != std::string::npos) return std::atoi(line.c_str());
  return 0;
}

// Size of a file of the prefix, -1 when it is missing.
off_t FileSize(const std::string& windowsPath) {
  struct stat st;
  return stat(HostPath(windowsPath).c_str(), &st) == 0 ? st.st_size : -1;
}

// Whether a save's new file ("pelkmenu.pkr.<process id>.new") lies beside the usage file.
bool NewFileBeside() {
  std::error_code error;
  for (const std::filesystem::directory_entry& e :
       std::filesystem::directory_iterator(ProgramDir(), error)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(std::string(kUsageFile) + ".", 0) == 0 && e.path().extension() == ".new")
      return true;
  }
  return false;
}

// A resident launcher, once its usage window exists.
Hwnd StartResident(std::optional<Program>& menu) {
  menu.emplace("pelkmenu.exe", std::vector<std::string>{"#config(usage_e2e.pkc)"});
  return WaitWindow("PelkMSmart", "*", kStartMs);
}

// The watcher's "window created" code on this system (6 only on a version 5 system), and its
// report for the shell's own top bar, which counts devshell.exe.
constexpr std::uint64_t kCreatedCode = 1;
bool ReportShellWindowCreated(Hwnd usageWindow) {
  return PostMessage(usageWindow, 1024, kCreatedCode, std::int64_t(TopBar()));
}

TEST_F(Usage, AForeignCountMessageWithAJunkAddressChangesNothing) {
  ASSERT_TRUE(WriteFile(kUsageFile, "5#CMD #NAME(A) #PATH(\\pelk\\pelkmenu.exe)\r\n"));
  ASSERT_TRUE(WriteSettings("pelkmenu.pkm"));
  std::optional<Program> menu;
  const Hwnd usageWindow = StartResident(menu);
  ASSERT_NE(usageWindow, 0u);
  ASSERT_TRUE(SendMessage(usageWindow, 0));  // the usage thread has seeded and saved
  const std::vector<std::string> before = Lines(ReadFile(kUsageFile).value_or(""));

  ASSERT_TRUE(PostMessage(usageWindow, 1025, 0xDEADBEEF0BADull, 0));
  ASSERT_TRUE(ReportShellWindowCreated(usageWindow));  // handled after the 1025: posted in order
  ASSERT_TRUE(WaitUntil([] { return ShellCount(ReadFile(kUsageFile).value_or("")) > 0; },
                        kStartMs));
  EXPECT_TRUE(menu->Running()) << "the launcher survived the forged message";
  std::vector<std::string> after = Lines(ReadFile(kUsageFile).value_or(""));
  after.erase(std::remove_if(after.begin(), after.end(),
                             [](const std::string& l) {
                               return l.find("devshell.exe") != std::string::npos;
                             }),
              after.end());
  std::sort(after.begin(), after.end());
  std::vector<std::string> expected = before;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(after, expected) << "no count but the reported window's changed";
}

// Each report rewrites a large usage file; the launcher is killed while reports are still
// being saved. Whatever the moment, the file holds every record, the previous counts or the
// new ones, never a cut file.
TEST_F(Usage, AKillDuringASaveLeavesTheCountsIntact) {
  constexpr int kFiller = 3000;
  std::string usage;
  for (int i = 0; i < kFiller; ++i)
    usage += "7#CMD #NAME(Filler " + std::to_string(i) + ") #PATH(\\pelk\\filler" +
             std::to_string(i) + ".exe)\r\n";
  ASSERT_TRUE(WriteFile(kUsageFile, usage));
  ASSERT_TRUE(WriteSettings("pelkmenu.pkm"));
  int shellCount = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::optional<Program> menu;
    const Hwnd usageWindow = StartResident(menu);
    ASSERT_NE(usageWindow, 0u);
    ASSERT_TRUE(PostMessages(usageWindow, 1024, kCreatedCode, std::int64_t(TopBar()), 300));
    ASSERT_TRUE(WaitUntil(
        [&] { return ShellCount(ReadFile(kUsageFile).value_or("")) > shellCount; }, kStartMs));
    // Killed at the first sign of a save under way (a new file beside the old one, or the old
    // one shorter than it was), else once the reports are through.
    const off_t saved = FileSize(kUsageFile);
    WaitUntil([&] { return NewFileBeside() || FileSize(kUsageFile) < saved; }, 3000, 0);
    menu->Stop();
    EndStrayPrograms();

    const std::string left = ReadFile(kUsageFile).value_or("");
    int fillers = 0;
    for (const std::string& line : Lines(left))
      fillers += line.rfind("7#CMD #NAME(Filler ", 0) == 0 && line.back() == ')';
    EXPECT_EQ(fillers, kFiller) << "every record is still there, whole";
    const int count = ShellCount(left);
    EXPECT_GE(count, shellCount) << "the counts saved before the kill are kept";
    shellCount = count;
  }
}

}  // namespace
}  // namespace e2e
