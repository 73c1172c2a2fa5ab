// Device commands under Wine: requests that reach the stand-in shell's device log, the stand-in
// phone library, keystrokes typed and pasted into Wine's notepad, and a screen capture compared
// with a screenshot.
#include <dirent.h>

#include <cstring>

#include "platform/win32/devshell_link.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kCommandExit = 33;  // a command on the command line ends the launcher with it

using CommandsTest = DeviceTest;

// The device log lines written since it had `from` lines.
std::vector<std::string> LogSince(std::size_t from) {
  // The whole log is read again and its first `from` lines dropped, so a caller takes
  // DeviceLog().size() before it starts the command. When nothing was added the result is empty
  // and the comparison fails, with no iterator past the end.
  std::vector<std::string> log = DeviceLog();
  return from < log.size() ? std::vector<std::string>(log.begin() + long(from), log.end())
                           : std::vector<std::string>();
}

TEST_F(CommandsTest, SoftResetFromTheCommandLineIsARequestToTheShell) {
  const std::size_t before = DeviceLog().size();
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#SOFTRESET"}), kCommandExit);
  // Comparing the whole list also fails on a second or unrelated request, not just on a missing
  // one.
  EXPECT_EQ(LogSince(before), std::vector<std::string>{"softreset"});
}

TEST_F(CommandsTest, RotateTwiceStepsOnFromTheShellsOrientation) {
  std::optional<std::int64_t> answer = SendCopyData(TopBar(), devshell::kRequestQuery, "orientation");
  // A real answer is the orientation added to kAnswerBase; anything smaller is no orientation, and
  // the subtraction below would give a wrong start.
  ASSERT_TRUE(answer && *answer >= std::int64_t(devshell::kAnswerBase));
  const int start = int(*answer - devshell::kAnswerBase);
  const std::size_t before = DeviceLog().size();
  ASSERT_EQ(RunProgram("pelkmenu.exe", {"#ROTATE"}), kCommandExit);
  ASSERT_EQ(RunProgram("pelkmenu.exe", {"#ROTATE"}), kCommandExit);
  // Each run logs "rotate 0" and then its new angle. From a start of 270 the two angles are 0 and
  // 90, the modulo wrapping both.
  const std::string first = "rotate " + std::to_string((start + 90) % 360);
  const std::string second = "rotate " + std::to_string((start + 180) % 360);
  EXPECT_EQ(LogSince(before), (std::vector<std::string>{"rotate 0", first, "rotate 0", second}));
}

TEST_F(CommandsTest, PowerScreenAndInputPanelAreRequestsToTheShell) {
  const struct {
    const char* command;
    const char* request;
  } steps[] = {{"#SIPOFF", "sip hide"},
               {"#SIPTOGGLE", "sip show"},
               {"#SIPTOGGLE", "sip hide"},
               {"#SCREENOFF", "screenoff"},
               {"#POWEROFF", "poweroff"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    const std::size_t before = DeviceLog().size();
    ASSERT_EQ(RunProgram("pelkmenu.exe", {step.command}), kCommandExit);
    EXPECT_EQ(LogSince(before), std::vector<std::string>{step.request});
  }
}

TEST_F(CommandsTest, FindAndSettingsStartTheirProgramsWithTheirCommandLines) {
  const struct {
    const char* command;
    const char* record;  // the stand-in's log of its starts
    const char* line;
  } cases[] = {// an empty command line reaches a desktop program as its own quoted name
               {"#FIND", "C:\\windows\\shfind.log", "\"Windows\\shfind.exe\""},
               {"#SETTINGS", "pelkmcfg.log", "C:\\pelk\\pelkmenu.pkc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // A line left by an earlier start would end the wait below at once.
    RemoveFile(c.record);
    ASSERT_EQ(RunProgram("pelkmenu.exe", {c.command}), kCommandExit);
    std::optional<std::string> record;
    // The stand-in creates its log before it writes the line in it: wait for the whole line.
    EXPECT_TRUE(WaitUntil([&] {
      // The lambda stores each reading in `record`, so the last one is still there for the
      // comparison after a time-out.
      return (record = ReadFile(c.record)) && !record->empty() && record->back() == '\n';
    }, 10000));
    EXPECT_EQ(record.value_or("(none)"), std::string(c.line) + "\n");
    RemoveFile(c.record);
  }
}

TEST_F(CommandsTest, MakeCallReachesThePhoneLibraryWithTheNumber) {
  RemoveFile("phone.log");
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#MAKECALL PHONE(+1 555 0100) #ASK(1)"}), kCommandExit);
  std::optional<std::string> log = ReadFile("phone.log");
  ASSERT_TRUE(log);
  EXPECT_EQ(*log, "PhoneMakeCall size=24 flags=2 number=+1 555 0100\n");
}

TEST_F(CommandsTest, KeywordTypesIntoTheTopApplication) {
  Notepad notepad;
  ASSERT_NE(notepad.window(), 0u);
  // In the typed text ## arrives as a single # and #R as a line break, while #S and #s leave no
  // characters of their own.
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#KEYWORD #TEXT(Hello, #Sworld#s##1#RNext)"}), kCommandExit);
  EXPECT_EQ(notepad.WaitText("Hello, world#1\r\nNext"), "Hello, world#1\r\nNext");
}

TEST_F(CommandsTest, PasteSendsWhatTheClipboardEscapePutThere) {
  Notepad notepad;
  ASSERT_NE(notepad.window(), 0u);
  // This run only fills the clipboard, which has to outlast the launcher's exit because a second
  // start does the pasting.
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#KEYWORD #TEXT(#[from the clipboard])"}), kCommandExit);
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#PASTE"}), kCommandExit);
  EXPECT_EQ(notepad.WaitText("from the clipboard"), "from the clipboard");
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  // Copied because the header offsets 10, 18 and 22 are not multiples of four; the caller makes
  // sure that four bytes exist at `at`.
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// The one file of the program folder whose name begins with prefix; "" when none or several.
std::string OnlyFileStartingWith(const std::string& prefix) {
  std::string found;
  int count = 0;
  if (DIR* dir = opendir(ProgramDir().c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) {
        found = entry->d_name;
        ++count;
      }
    }
    closedir(dir);
  }
  return count == 1 ? found : "";
}

TEST_F(CommandsTest, ScreenCaptureWritesTheScreenAsATwentyFourBitBitmap) {
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#ISSCREEN #PATH(C:\\pelk\\capture_)"}), kCommandExit);
  const Screenshot shot = TakeScreenshot();
  const std::string name = OnlyFileStartingWith("capture_");
  // An empty name, meaning no capture or several, fails here too.
  ASSERT_EQ(name.size(), std::string("capture_ddMMyyHHmmss.bmp").size()) << name;
  std::optional<std::string> file = ReadFile(name);
  // Removed before the content checks, so that a failure there leaves no second match for a later
  // search by prefix.
  RemoveFile(name);
  ASSERT_TRUE(file);
  // A row is 480 * 3 = 1440 bytes, already a multiple of four and so without padding, after 54
  // bytes of headers.
  ASSERT_EQ(file->size(), 54u + 640u * 1440u);
  EXPECT_EQ(file->substr(0, 2), "BM");
  EXPECT_EQ(U32(*file, 10), 54u);
  EXPECT_EQ(U32(*file, 18), 480u);
  EXPECT_EQ(U32(*file, 22), 640u);
  // The bit count is a 16-bit field; the mask drops the compression field's low half that follows
  // it.
  EXPECT_EQ(U32(*file, 28) & 0xFFFF, 24u);
  ASSERT_TRUE(shot.valid());
  const int points[][2] = {{2, 2},     {240, 13},  {477, 24},  {5, 30},  {240, 320},
                           {470, 330}, {100, 500}, {240, 620}, {10, 639}};
  for (const auto& p : points) {
    const int x = p[0], y = p[1];
    // Point (2,2) lies in stored row 637, at 54 + 637 * 1440 + 6 = 917340.
    const std::size_t at = 54 + std::size_t(639 - y) * 1440 + std::size_t(x) * 3;  // rows bottom-up
    // The file stores blue, green, red, while a COLORREF has red in its low byte. The uint8_t
    // casts keep a byte above 127 from being sign-extended over the other channels.
    const std::uint32_t bmp = std::uint8_t((*file)[at + 2]) | std::uint8_t((*file)[at + 1]) << 8 |
                              std::uint32_t(std::uint8_t((*file)[at])) << 16;
    EXPECT_EQ(bmp, shot.Pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace e2e
