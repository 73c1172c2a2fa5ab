// End-to-end harness: one Xvfb screen (480 x 640), one private Wine prefix and one devshell for
// the whole run of e2e_tests, and the helpers tests use to drive the real programs under Wine.
//
// The programs are found through PELK_WIN_BIN (the Windows build folder): every .exe and .dll in
// it and the sample configuration (samples/) are copied into the prefix's program folder C:\pelk
// before the first test. Windows paths name files inside the prefix ("C:\\pelk\\device.log",
// "\\Windows\\pelksw.exe"); a bare file name means one in C:\pelk. Programs start in C:\, so
// relative paths mean the root, as on a device.
//
// Tests derive their fixture from e2e::DeviceTest: before and after each test it ends every
// program still running (devshell and Wine's services excepted), deletes HKCU\Software\pelk,
// puts LogPixels back to 96 and starts devshell again if a test stopped it.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// How long a test waits for a program, window or popup to come up: a busy 2-core machine
// starting Wine processes needs seconds.
constexpr int kStartMs = 15000;

// ---- Waiting -------------------------------------------------------------------------------

// Polls cond() every stepMs until it holds (true) or timeoutMs has passed (false).
template <class Condition>
bool WaitUntil(Condition cond, int timeoutMs, int stepMs = 20) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (cond()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
}

// ---- Files of the prefix -------------------------------------------------------------------

std::string WinBin();                                  // the Windows build folder (PELK_WIN_BIN)
std::string ProgramDir();                              // host folder of C:\pelk
std::string StateDir();    // host folder of this run's state: programs.log, screenshots
std::string DriverDir();   // host folder of e2e_tests, beside which the native programs lie
std::string HostPath(const std::string& windowsPath);  // host path of a file in the prefix
std::optional<std::string> ReadFile(const std::string& windowsPath);  // bytes, none if missing
bool WriteFile(const std::string& windowsPath, const std::string& bytes);
bool RemoveFile(const std::string& windowsPath);

// ---- Programs ------------------------------------------------------------------------------

// Runs a program with arguments (each one becomes one word of its command line; Wine quotes
// words with blanks) and waits for it: its exit code, or none on time-out (it is then ended).
std::optional<int> RunProgram(const std::string& exe, const std::vector<std::string>& args = {},
                              int timeoutMs = 20000);

// A program's exit code and what it printed on its standard output.
struct Captured {
  int code = -1;
  std::string out;
};
// Runs a console program that starts no other (one could keep the output pipe open) and
// collects its output; none on time-out (it is then ended).
std::optional<Captured> RunProgramCapturing(const std::string& exe,
                                            const std::vector<std::string>& args,
                                            int timeoutMs = 20000);

// A program started in the background; ended when the object goes.
class Program {
 public:
  explicit Program(const std::string& exe, const std::vector<std::string>& args = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0; }
  bool Running();                          // the process has not ended yet
  std::optional<int> Wait(int timeoutMs);  // its exit code once it has ended; none on time-out
  void Stop();                             // ends it (if still running) and reaps it

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

// Ends every Windows process of the prefix except Wine's own services and devshell, including
// those the test's programs started themselves, and waits until no launcher or watcher window
// or process is left, so that the next start finds none. Returns how many were ended.
int EndStrayPrograms();

// How many processes of the prefix run the program file exe ("pelkmenu.exe"); -1 on failure.
int ProcessCount(const std::string& exe);

// ---- Windows -------------------------------------------------------------------------------

using Hwnd = std::uint64_t;  // a window handle as a number; 0 = none

struct WindowInfo {
  bool visible = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // screen rectangle
  std::uint32_t style = 0, exStyle = 0;
  Hwnd owner = 0, parent = 0;
  std::uint32_t pid = 0;  // the Windows process id
  std::string className, title;
};

struct ListedWindow {
  Hwnd hwnd = 0;
  bool visible = false;
  std::uint32_t pid = 0;
  std::string className, title;
};

// A title or class of "*" matches any.
Hwnd FindWindow(const std::string& className, const std::string& title = "*");
Hwnd WaitWindow(const std::string& className, const std::string& title,
                int timeoutMs);  // 0 on time-out
bool WaitNoWindow(const std::string& className, const std::string& title, int timeoutMs);
std::optional<WindowInfo> GetWindowInfo(Hwnd window);
// The visible window of a class, once it shows; none after the time-out.
std::optional<WindowInfo> WaitShown(const std::string& className, int timeoutMs = kStartMs);
// The open popup menu's window once it takes input (visible, its thread in the menu loop with
// the capture: a tap in the moment before would miss it); none after the time-out.
std::optional<WindowInfo> WaitPopup(int timeoutMs = kStartMs);
// The lines of a text, without line ends.
std::vector<std::string> Lines(const std::string& text);
Hwnd ForegroundWindow();  // 0 when there is none
std::vector<ListedWindow> ListWindows();  // top-level windows in Z order
bool PostMessage(Hwnd window, std::uint32_t message, std::uint64_t wParam = 0,
                 std::int64_t lParam = 0);
// The same message posted count times in a row, from one program.
bool PostMessages(Hwnd window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam,
                  int count);
std::optional<std::int64_t> SendMessage(Hwnd window, std::uint32_t message,
                                        std::uint64_t wParam = 0, std::int64_t lParam = 0);
// Gives the window a new title (SetWindowTextW); true once the window has taken it.
bool SetWindowTitle(Hwnd window, const std::string& title);
// WM_COPYDATA with dwData = code and the text as UTF-16 (the device-request protocol of
// platform/win32/devshell_link.h); the receiver's answer.
std::optional<std::int64_t> SendCopyData(Hwnd window, std::uint64_t code, const std::string& text);
// The text of the window's first child of that class (an edit control's contents, lines
// separated by "\r\n"); none when there is no such child.
std::optional<std::string> ChildText(Hwnd window, const std::string& childClass);

// ---- Registry (HKEY_CURRENT_USER; keys written like "Software\\pelk\\pelkmenu") ----------------

std::optional<std::uint32_t> RegDword(const std::string& key, const std::string& value);
std::optional<std::string> RegString(const std::string& key, const std::string& value);
bool RegSetDword(const std::string& key, const std::string& value, std::uint32_t data);
bool RegSetString(const std::string& key, const std::string& value, const std::string& data);
bool RegDeleteKey(const std::string& key);  // the key and everything below it
void SetLogPixels(int dpi);                 // screen dpi of the programs started next

// ---- Screen --------------------------------------------------------------------------------

struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows from the top
  // The colour at (x, y) as a COLORREF (0x00BBGGRR), to compare with the programs' colours.
  std::uint32_t Pixel(int x, int y) const;
  bool valid() const { return width > 0; }
};
Screenshot TakeScreenshot();
bool SaveScreenshotPng(const std::string& hostPath);

// ---- devshell --------------------------------------------------------------------------------

Hwnd TopBar();  // devshell's "HHTaskBar"
// devshell runs for the whole suite; a test that needs a device without its shell stops it and
// starts it again before it ends.
void StopDevShell();
bool StartDevShell();                  // true once the top bar is there
std::vector<std::string> DeviceLog();  // its device log, one request per line, oldest first
bool WaitDeviceLogLine(const std::string& line, int timeoutMs);

// ---- Fixture ---------------------------------------------------------------------------------

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// ---- Keyboard ------------------------------------------------------------------------------

// Types text as keyboard input from inside the prefix: it reaches whichever window has the
// keyboard, as a user's typing does.
bool TypeText(const std::string& text);

// ---- Pointer and windows seen from outside --------------------------------------------------

// Runs xdotool on the screen (for example "mousemove 10 20 click 1"); true when it succeeded.
bool Xdo(const std::string& args);
std::string At(int x, int y);       // "x y", as xdotool takes a point
bool Above(Hwnd upper, Hwnd lower);  // whether upper lies above lower in Z order

// Wine's notepad, placed below the top bar as a device places its programs, and ended with its
// window when the test ends (it lives in the system folder, which the clean-up leaves alone).
class Notepad {
 public:
  Notepad();
  ~Notepad();
  Hwnd window() const { return window_; }
  // Waits until the edit control holds text; its text at the end either way.
  std::string WaitText(const std::string& text);

 private:
  bool placed_;  // the placement is written before notepad starts and reads it
  Program program_;
  Hwnd window_ = 0;
};

}  // namespace e2e
