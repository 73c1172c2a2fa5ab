// End-to-end harness: sets up the emulated device once per run (scripts/wine_env.sh, devshell)
// and drives the programs under Wine: processes, windows (through the rig's winctl.exe),
// registry (wine reg), files of the prefix, screenshots (ImageMagick's import).
#include "tests/e2e/harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

constexpr char kDeviceLog[] = "C:\\pelk\\device.log";
constexpr int kDefaultDpi = 96;

struct Device {
  std::string root;   // the checkout
  std::string state;  // Xvfb log, prefix, program output
  std::string bin;    // PELK_WIN_BIN
  std::string prefix;
  pid_t devshell = -1;
  int logPixels = kDefaultDpi;
};
Device device;

std::string Dirname(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// ---- processes ----

pid_t Spawn(const std::vector<std::string>& argv, int outFd) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(outFd >= 0 ? outFd : devNull, 1);
  dup2(outFd >= 0 ? outFd : devNull, 2);
  // A device has no current folder: relative paths name files below the root, as they do
  // for a program started at C:\.
  std::string dir = device.prefix + "/drive_c";
  if (chdir(dir.c_str()) != 0 && chdir("/") != 0) _exit(126);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// The exit code, or 128 + the signal for a process ended by one (as a shell reports it).
int StatusCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<int> WaitPid(pid_t pid, int timeoutMs) {
  std::optional<int> code;
  WaitUntil(
      [&] {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        code = StatusCode(status);
        return true;
      },
      timeoutMs, 5);
  return code;
}

void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// Programs write their output to one file of the state folder, never to a pipe of ours: a
// process they start could keep such a pipe open.
int ProgramOutput() {
  std::string path = device.state + "/programs.log";
  return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// True for a 64-bit program file (its PE header's optional-header magic is 0x20B).
bool Is64Bit(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  unsigned char dos[64] = {}, magic[2] = {};
  if (!in.read(reinterpret_cast<char*>(dos), sizeof dos)) return false;
  const std::uint32_t pe = dos[60] | dos[61] << 8 | dos[62] << 16 | std::uint32_t(dos[63]) << 24;
  in.seekg(pe + 24);
  return in.read(reinterpret_cast<char*>(magic), 2) && magic[0] == 0x0B && magic[1] == 0x02;
}

// Where wine32 is installed, "wine" is the 32-bit loader, which runs a 64-bit program in a child
// process of its own (start.exe): ending the started process would leave the program running,
// and a test that ends a program mid-way would not end it. A 64-bit program is therefore started
// with Wine's 64-bit loader, which runs it in the started process itself.
std::string LoaderFor(const std::string& exe) {
  static const std::string wine64 = [] {
    for (const char* loader : {"/usr/lib/wine/wine64", "/usr/bin/wine64"})
      if (access(loader, X_OK) == 0) return std::string(loader);
    return std::string("wine");
  }();
  return Is64Bit(HostPath(exe)) ? wine64 : "wine";
}

std::vector<std::string> WineCommand(const std::string& exe, const std::vector<std::string>& args) {
  bool isPath = exe.find('\\') != std::string::npos || exe.find(':') != std::string::npos;
  const std::string file = isPath ? exe : "C:\\pelk\\" + exe;
  std::vector<std::string> argv = {LoaderFor(file), file};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

using Clock = std::chrono::steady_clock;

int MsUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? int(left.count()) : 0;
}

// Runs a command and collects its standard output; none on time-out.
std::optional<Captured> Capture(const std::vector<std::string>& argv, int timeoutMs = 10000) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  pid_t pid = Spawn(argv, fds[1]);
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return std::nullopt;
  }
  Captured result;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  char buffer[65536];
  for (pollfd p = {fds[0], POLLIN, 0};
       MsUntil(deadline) > 0 && poll(&p, 1, MsUntil(deadline)) > 0;) {
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.out.append(buffer, size_t(n));
  }
  close(fds[0]);
  std::optional<int> code = WaitPid(pid, MsUntil(deadline));
  if (!code) {
    Kill(pid);
    return std::nullopt;
  }
  result.code = *code;
  return result;
}

std::optional<Captured> Winctl(const std::vector<std::string>& args, int timeoutMs = 10000) {
  return Capture(WineCommand("winctl.exe", args), timeoutMs);
}

Hwnd ParseHandle(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 0); }

std::string Number(std::uint64_t n) { return std::to_string(n); }

// ---- registry ----

std::string RegPath(const std::string& key) { return "HKCU\\" + key; }

bool Reg(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"wine", "reg"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::optional<Captured> r = Capture(argv);
  return r && r->code == 0;
}

// The data column of `wine reg query KEY /v VALUE`: "    name    TYPE    data".
std::optional<std::pair<std::string, std::string>> RegQuery(const std::string& key,
                                                            const std::string& value) {
  std::optional<Captured> r = Capture({"wine", "reg", "query", RegPath(key), "/v", value});
  if (!r || r->code != 0) return std::nullopt;
  const std::string lead = "    " + value + "    ";
  for (const std::string& line : Lines(r->out)) {
    if (line.size() <= lead.size() || strncasecmp(line.c_str(), lead.c_str(), lead.size()))
      continue;
    std::string rest = line.substr(lead.size());
    size_t gap = rest.find("    ");
    if (gap == std::string::npos) return std::make_pair(rest, std::string());
    return std::make_pair(rest.substr(0, gap), rest.substr(gap + 4));
  }
  return std::nullopt;
}

// ---- the environment ----

// A run ended by a signal (a time-out, Ctrl-C) still stops its screen and Wine server: the
// handler only forks and executes the prepared "down" command, both safe inside a handler.
std::vector<std::string> downCommand;
std::vector<char*> downArgv;

void StopDeviceOnSignal(int signalNumber) {
  if (device.devshell > 0) kill(device.devshell, SIGKILL);
  pid_t pid = fork();
  if (pid == 0) {
    execv(downArgv[0], downArgv.data());
    _exit(127);
  }
  if (pid > 0) waitpid(pid, nullptr, 0);
  _exit(128 + signalNumber);
}

void StopDeviceOnSignals() {
  downCommand = {"/bin/bash", device.root + "/scripts/wine_env.sh", "down", device.state};
  for (std::string& a : downCommand) downArgv.push_back(a.data());
  downArgv.push_back(nullptr);
  signal(SIGTERM, StopDeviceOnSignal);
  signal(SIGINT, StopDeviceOnSignal);
}

// A value as the shell reads VALUE in KEY='VALUE': the quotes dropped, '\'' an apostrophe.
std::string Unquoted(const std::string& value) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\'') quoted = !quoted;
    else if (value[i] == '\\' && !quoted && i + 1 < value.size()) out += value[++i];
    else out += value[i];
  }
  return out;
}

class DeviceEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    device.root = Absolute(Dirname(__FILE__) + "/../..");
    const char* bin = std::getenv("PELK_WIN_BIN");
    ASSERT_TRUE(bin && *bin) << "PELK_WIN_BIN must name the Windows build folder";
    device.bin = Absolute(bin);
    const char* state = std::getenv("PELK_E2E_STATE");
    device.state =
        state && *state ? std::string(state) : DriverDir() + "/e2e-state";
    mkdir(device.state.c_str(), 0755);
    device.state = Absolute(device.state);

    // Our own screen of the device's size, whatever display the caller has.
    unsetenv("DISPLAY");
    StopDeviceOnSignals();
    std::optional<Captured> up = Capture(
        {"bash", device.root + "/scripts/wine_env.sh", "up", device.state, device.bin}, 120000);
    ASSERT_TRUE(up && up->code == 0) << "scripts/wine_env.sh up failed";
    for (const std::string& line : Lines(up->out)) {
      size_t eq = line.find('=');
      if (eq != std::string::npos)
        setenv(line.substr(0, eq).c_str(), Unquoted(line.substr(eq + 1)).c_str(), 1);
    }
    const char* prefix = std::getenv("WINEPREFIX");
    ASSERT_TRUE(prefix && *prefix);
    device.prefix = prefix;

    ASSERT_TRUE(StartDevShell()) << "devshell did not show its top bar";
  }

  void TearDown() override {
    StopDevShell();
    Capture(downCommand, 30000);
  }
};

const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

// Resolves one path below a folder, matching each component without regard to case as the
// device's file system does.
std::string ResolveBelow(std::string dir, const std::string& relative) {
  std::istringstream parts(relative);
  for (std::string part; std::getline(parts, part, '\\');) {
    if (part.empty()) continue;
    std::string match = part;
    if (DIR* d = opendir(dir.c_str())) {
      while (dirent* entry = readdir(d))
        if (!strcasecmp(entry->d_name, part.c_str())) {
          match = entry->d_name;
          break;
        }
      closedir(d);
    }
    dir += "/" + match;
  }
  return dir;
}

}  // namespace

// ---- files ----

std::string WinBin() { return device.bin; }
std::string ProgramDir() { return device.prefix + "/drive_c/pelk"; }
std::string StateDir() { return device.state; }
std::string DriverDir() { return Dirname(Absolute("/proc/self/exe")); }

std::string HostPath(const std::string& windowsPath) {
  const std::string driveC = device.prefix + "/drive_c";
  if (windowsPath.size() >= 2 && windowsPath[1] == ':')
    return ResolveBelow(driveC, windowsPath.substr(2));
  if (!windowsPath.empty() && windowsPath[0] == '\\') return ResolveBelow(driveC, windowsPath);
  return ResolveBelow(ProgramDir(), windowsPath);
}

std::optional<std::string> ReadFile(const std::string& windowsPath) {
  std::ifstream in(HostPath(windowsPath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool WriteFile(const std::string& windowsPath, const std::string& bytes) {
  std::ofstream out(HostPath(windowsPath), std::ios::binary | std::ios::trunc);
  return bool(out << bytes);
}

bool RemoveFile(const std::string& windowsPath) {
  return unlink(HostPath(windowsPath).c_str()) == 0;
}

// ---- programs ----

std::optional<int> RunProgram(const std::string& exe, const std::vector<std::string>& args,
                              int timeoutMs) {
  int out = ProgramOutput();
  pid_t pid = Spawn(WineCommand(exe, args), out);
  close(out);
  if (pid < 0) return std::nullopt;
  std::optional<int> code = WaitPid(pid, timeoutMs);
  if (!code) Kill(pid);
  return code;
}

std::optional<Captured> RunProgramCapturing(const std::string& exe,
                                            const std::vector<std::string>& args,
                                            int timeoutMs) {
  return Capture(WineCommand(exe, args), timeoutMs);
}

Program::Program(const std::string& exe, const std::vector<std::string>& args) {
  int out = ProgramOutput();
  pid_ = Spawn(WineCommand(exe, args), out);
  close(out);
}

Program::~Program() { Stop(); }

bool Program::Running() { return pid_ > 0 && !exitCode_ && !(exitCode_ = WaitPid(pid_, 0)); }

std::optional<int> Program::Wait(int timeoutMs) {
  if (pid_ > 0 && !exitCode_) exitCode_ = WaitPid(pid_, timeoutMs);
  return exitCode_;
}

void Program::Stop() {
  if (pid_ > 0 && !exitCode_) {
    Kill(pid_);
    exitCode_ = 128 + SIGKILL;
  }
}

int EndStrayPrograms() {
  std::optional<Captured> r = Winctl({"reap"});
  // A process that has just been ended may still show its windows for a moment; the next start
  // must not find them.
  for (const char* programClass : {"PelkMenu", "PELKSWATCH_CLASS"})
    WaitNoWindow(programClass, "*", 5000);
  // Nor its named objects: a launcher's instance event lasts until its process is gone, and a
  // start that finds the event ends at once as the second instance.
  for (const char* program : {"pelkmenu.exe", "pelksw.exe"})
    WaitUntil([program] { return ProcessCount(program) == 0; }, 5000);
  return r && r->code == 0 ? std::atoi(r->out.c_str()) : 0;
}

int ProcessCount(const std::string& exe) {
  std::optional<Captured> r = Winctl({"count", exe});
  return r && r->code == 0 ? std::atoi(r->out.c_str()) : -1;
}

// ---- windows ----

Hwnd FindWindow(const std::string& className, const std::string& title) {
  std::optional<Captured> r = Winctl({"find", className, title});
  return r && r->code == 0 ? ParseHandle(r->out) : 0;
}

Hwnd WaitWindow(const std::string& className, const std::string& title, int timeoutMs) {
  std::optional<Captured> r =
      Winctl({"wait", className, title, Number(timeoutMs)}, timeoutMs + 10000);
  return r && r->code == 0 ? ParseHandle(r->out) : 0;
}

bool WaitNoWindow(const std::string& className, const std::string& title, int timeoutMs) {
  std::optional<Captured> r =
      Winctl({"gone", className, title, Number(timeoutMs)}, timeoutMs + 10000);
  return r && r->code == 0;
}

Hwnd ForegroundWindow() {
  std::optional<Captured> r = Winctl({"foreground"});
  return r && r->code == 0 ? ParseHandle(r->out) : 0;
}

namespace {

// The window of winctl's "info" (or "menu") lines.
std::optional<WindowInfo> ParseWindowInfo(const std::optional<Captured>& r) {
  if (!r || r->code != 0) return std::nullopt;
  std::vector<std::string> lines = Lines(r->out);
  if (lines.size() < 2) return std::nullopt;
  WindowInfo info;
  int visible = 0;
  unsigned long style = 0, exStyle = 0, pid = 0;
  unsigned long long owner = 0, parent = 0;
  if (std::sscanf(lines[0].c_str(), "%d %d %d %d %d %lx %lx %llx %llx %lu", &visible, &info.left,
                  &info.top, &info.right, &info.bottom, &style, &exStyle, &owner, &parent,
                  &pid) != 10)
    return std::nullopt;
  info.visible = visible != 0;
  info.style = std::uint32_t(style);
  info.exStyle = std::uint32_t(exStyle);
  info.owner = owner;
  info.parent = parent;
  info.pid = std::uint32_t(pid);
  info.className = lines[1];
  info.title = lines.size() > 2 ? lines[2] : "";
  return info;
}

}  // namespace

std::optional<WindowInfo> GetWindowInfo(Hwnd window) {
  return ParseWindowInfo(Winctl({"info", Number(window)}));
}

std::vector<ListedWindow> ListWindows() {
  std::vector<ListedWindow> windows;
  std::optional<Captured> r = Winctl({"list"});
  if (!r || r->code != 0) return windows;
  for (const std::string& line : Lines(r->out)) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    if (fields.size() < 4) continue;
    windows.push_back({ParseHandle(fields[0]), fields[1] == "1",
                       std::uint32_t(std::strtoul(fields[2].c_str(), nullptr, 10)), fields[3],
                       fields.size() > 4 ? fields[4] : ""});
  }
  return windows;
}

bool PostMessage(Hwnd window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
  std::optional<Captured> r =
      Winctl({"post", Number(window), Number(message), Number(wParam), std::to_string(lParam)});
  return r && r->code == 0;
}

bool SetWindowTitle(Hwnd window, const std::string& title) {
  std::optional<Captured> r = Winctl({"title", Number(window), title});
  return r && r->code == 0;
}

bool PostMessages(Hwnd window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam,
                  int count) {
  std::optional<Captured> r = Winctl({"postmany", Number(window), Number(message), Number(wParam),
                                      std::to_string(lParam), std::to_string(count)});
  return r && r->code == 0;
}

std::optional<std::int64_t> SendMessage(Hwnd window, std::uint32_t message, std::uint64_t wParam,
                                        std::int64_t lParam) {
  std::optional<Captured> r =
      Winctl({"send", Number(window), Number(message), Number(wParam), std::to_string(lParam)});
  if (!r || r->code != 0) return std::nullopt;
  return std::strtoll(r->out.c_str(), nullptr, 10);
}

std::optional<std::int64_t> SendCopyData(Hwnd window, std::uint64_t code, const std::string& text) {
  std::optional<Captured> r = Winctl({"copydata", Number(window), Number(code), text});
  if (!r || r->code != 0) return std::nullopt;
  return std::strtoll(r->out.c_str(), nullptr, 10);
}

std::optional<std::string> ChildText(Hwnd window, const std::string& childClass) {
  std::optional<Captured> r = Winctl({"text", Number(window), childClass});
  if (!r || r->code != 0 || r->out.empty() || r->out.back() != '\n') return std::nullopt;
  return r->out.substr(0, r->out.size() - 1);
}

// ---- registry ----

std::optional<std::uint32_t> RegDword(const std::string& key, const std::string& value) {
  auto found = RegQuery(key, value);
  if (!found || found->first != "REG_DWORD") return std::nullopt;
  return std::uint32_t(std::strtoul(found->second.c_str(), nullptr, 0));
}

std::optional<std::string> RegString(const std::string& key, const std::string& value) {
  auto found = RegQuery(key, value);
  if (!found || found->first != "REG_SZ") return std::nullopt;
  return found->second;
}

bool RegSetDword(const std::string& key, const std::string& value, std::uint32_t data) {
  return Reg({"add", RegPath(key), "/v", value, "/t", "REG_DWORD", "/d", Number(data), "/f"});
}

bool RegSetString(const std::string& key, const std::string& value, const std::string& data) {
  return Reg({"add", RegPath(key), "/v", value, "/t", "REG_SZ", "/d", data, "/f"});
}

bool RegDeleteKey(const std::string& key) { return Reg({"delete", RegPath(key), "/f"}); }

void SetLogPixels(int dpi) {
  if (RegSetDword("Control Panel\\Desktop", "LogPixels", std::uint32_t(dpi)))
    device.logPixels = dpi;
}

// ---- screen ----

std::uint32_t Screenshot::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
  const std::uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
}

Screenshot TakeScreenshot() {
  Screenshot shot;
  std::optional<Captured> r = Capture({"import", "-window", "root", "-depth", "8", "ppm:-"});
  if (!r || r->code != 0) return shot;
  // A binary PPM: "P6", width, height, maximum value, one blank, then the pixels.
  std::istringstream in(r->out);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  size_t bytes = size_t(width) * size_t(height) * 3;
  size_t offset = size_t(in.tellg());
  if (magic != "P6" || maximum != 255 || width <= 0 || r->out.size() < offset + bytes) return shot;
  shot.width = width;
  shot.height = height;
  shot.rgb.assign(r->out.begin() + long(offset), r->out.begin() + long(offset + bytes));
  return shot;
}

bool SaveScreenshotPng(const std::string& hostPath) {
  std::optional<Captured> r = Capture({"import", "-window", "root", hostPath});
  return r && r->code == 0;
}

// ---- devshell ----

namespace {
// Our devshell is running: started, and not ended since (it is reaped here if it has).
bool DevShellRunning() {
  if (device.devshell > 0 && WaitPid(device.devshell, 0)) device.devshell = -1;
  return device.devshell > 0;
}
}  // namespace

bool StartDevShell() {
  if (DevShellRunning()) return TopBar() != 0;
  // The bar of a shell just ended can outlive its process for a while on a busy machine; a new
  // shell that finds it leaves at once (one shell per screen), and the bar then goes with the
  // old process. So start only once no bar is left, and count on the bar only while the shell
  // that was started still runs.
  if (!WaitNoWindow("HHTaskBar", "*", 15000)) return false;
  int out = ProgramOutput();
  device.devshell = Spawn(WineCommand("devshell.exe", {kDeviceLog}), out);
  close(out);
  return WaitWindow("HHTaskBar", "*", 15000) != 0 && DevShellRunning();
}

void StopDevShell() {
  if (device.devshell <= 0) return;
  Kill(device.devshell);
  device.devshell = -1;
  WaitNoWindow("HHTaskBar", "*", 5000);
}

Hwnd TopBar() { return FindWindow("HHTaskBar", "*"); }

std::vector<std::string> DeviceLog() {
  std::optional<std::string> text = ReadFile(kDeviceLog);
  return text ? Lines(*text) : std::vector<std::string>();
}

bool WaitDeviceLogLine(const std::string& line, int timeoutMs) {
  return WaitUntil(
      [&] {
        for (const std::string& l : DeviceLog())
          if (l == line) return true;
        return false;
      },
      timeoutMs);
}

// ---- fixture ----

namespace {
void ResetDevice() {
  EndStrayPrograms();
  RegDeleteKey("Software\\pelk");
  if (device.logPixels != kDefaultDpi) SetLogPixels(kDefaultDpi);
  // A test that stopped devshell may have failed early, and a shell may have ended by itself.
  if (!DevShellRunning()) StartDevShell();
}
}  // namespace

void DeviceTest::SetUp() { ResetDevice(); }
void DeviceTest::TearDown() { ResetDevice(); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::optional<WindowInfo> WaitShown(const std::string& className, int timeoutMs) {
  std::optional<WindowInfo> info;
  WaitUntil(
      [&] {
        Hwnd w = FindWindow(className);
        info = w ? GetWindowInfo(w) : std::nullopt;
        return info && info->visible;
      },
      timeoutMs);
  if (info && !info->visible) info.reset();
  return info;
}

std::optional<WindowInfo> WaitPopup(int timeoutMs) {
  std::optional<WindowInfo> info;
  WaitUntil([&] { return (info = ParseWindowInfo(Winctl({"menu"}))).has_value(); }, timeoutMs);
  return info;
}

bool TypeText(const std::string& text) {
  std::optional<Captured> r = Winctl({"type", text});
  return r && r->code == 0;
}

bool Xdo(const std::string& args) {
  return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0;
}

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

bool Above(Hwnd upper, Hwnd lower) {
  int u = -1, l = -1, i = 0;
  for (const ListedWindow& w : ListWindows()) {
    if (w.hwnd == upper) u = i;
    if (w.hwnd == lower) l = i;
    ++i;
  }
  return u >= 0 && l >= 0 && u < l;
}

namespace {
constexpr char kNotepadPlacement[] = "Software\\Microsoft\\Notepad";

bool PlaceNotepadBelowTheBar() {
  return RegSetDword(kNotepadPlacement, "iWindowPosX", 0) &&
         RegSetDword(kNotepadPlacement, "iWindowPosY", 60) &&
         RegSetDword(kNotepadPlacement, "iWindowPosDX", 480) &&
         RegSetDword(kNotepadPlacement, "iWindowPosDY", 400);
}
}  // namespace

Notepad::Notepad() : placed_(PlaceNotepadBelowTheBar()), program_("C:\\windows\\notepad.exe") {
  window_ = WaitWindow("Notepad", "*", kStartMs);
}

// Its window must be gone before the next test looks at the screen.
Notepad::~Notepad() {
  program_.Stop();
  WaitNoWindow("Notepad", "*", 5000);
  RegDeleteKey(kNotepadPlacement);
}

std::string Notepad::WaitText(const std::string& text) {
  std::string seen;
  WaitUntil([&] { return (seen = ChildText(window_, "Edit").value_or("")) == text; }, 5000);
  return seen;
}

}  // namespace e2e
