// pelksw under Wine beside devshell: its version, its status box, rules that start programs
// when windows open and close, control of a running watcher, its log, and how pelkmenu writes,
// replaces, starts and joins it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kWaitMs = 10000;
const std::string kRules = "C:\\pelk\\w_rules.txt", kLog = "C:\\pelk\\w.log";
const std::string kOnRecord = "C:\\pelk\\w_on.txt", kOffRecord = "C:\\pelk\\w_off.txt";
const std::string kInstalled = "C:\\windows\\pelksw.exe", kOldCopy = "C:\\windows\\pelksw.old";

// A rule for windows of class "NotesMain": each command starts a taskapp that records its start.
std::string NotesRule(const std::string& extra = "") {
  return "#c[notesmain] #on[C:\\pelk\\taskapp.exe] #onp[class(OnRan) title(on) record(" +
         kOnRecord + ")] #off[C:\\pelk\\taskapp.exe] #offp[class(OffRan) title(off) record(" +
         kOffRecord + ")]" + extra + "\r\n";
}

std::string Hex(Hwnd w) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", (unsigned long long)w);
  return text;
}

// How many programs a record file says were started.
int Starts(const std::string& record) {
  std::optional<std::string> text = ReadFile(record);
  int n = 0;
  for (std::size_t at = 0; text && (at = text->find("start ", at)) != std::string::npos; ++at) ++n;
  return n;
}

std::vector<std::string> Lines(const std::string& windowsPath) {
  std::vector<std::string> out;
  std::string text = ReadFile(windowsPath).value_or(""), line;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return out;
}

// The texts of the message boxes shown so far, as Wine's message-box trace reports them in the
// programs' output (the harness's state folder, programs.log).
std::vector<std::string> BoxTexts() {
  std::ifstream in(StateDir() + "/programs.log", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string marker = "MSGBOX_OnInit L\"";
  std::vector<std::string> out;
  for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos;) {
    at += marker.size();
    out.push_back(text.substr(at, text.find('"', at) - at));
  }
  return out;
}

class Watcher : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    for (const std::string& f : {kRules, kLog, kOnRecord, kOffRecord, kInstalled, kOldCopy})
      RemoveFile(f);
  }
  void TearDown() override {
    if (Hwnd w = FindWindow("PELKSWATCH_CLASS")) PostMessage(w, 1525);
    WaitNoWindow("PELKSWATCH_CLASS", "*", kWaitMs);
    DeviceTest::TearDown();
  }
  // Starts the resident watcher with the rules and the log, as a device start-up would.
  Hwnd Install(const std::string& rules, const std::vector<std::string>& more = {}) {
    WriteFile(kRules, rules);
    std::vector<std::string> args{"#install", "file(" + kRules + ")", "log(" + kLog + ")"};
    args.insert(args.end(), more.begin(), more.end());
    watcher_ = std::make_unique<Program>("pelksw.exe", args);
    const Hwnd w = WaitWindow("PELKSWATCH_CLASS", "*", kWaitMs);
    if (!w) {
      const std::optional<int> code = watcher_->Wait(0);
      ADD_FAILURE() << "no watcher window; the watcher "
                    << (code ? "ended with " + std::to_string(*code) : std::string("still runs"))
                    << "; its log: " << ReadFile(kLog).value_or("(none)");
    }
    return w;
  }
  // Opens a window that the notes rule matches; its handle.
  Hwnd OpenNotes(std::unique_ptr<Program>* holder, const std::string& title) {
    *holder = std::make_unique<Program>("taskapp.exe", std::vector<std::string>{"class(NotesMain)", "title(" + title + ")"});
    return WaitWindow("NotesMain", title, kStartMs);
  }
  // Waits until the watcher's log has a line that begins with `start`.
  static bool WaitLogLine(const std::string& start) {
    return WaitUntil([&] {
      for (const std::string& l : Lines(kLog))
        if (l.rfind(start, 0) == 0) return true;
      return false;
    }, kWaitMs);
  }
  static std::string Title(Hwnd w) {
    std::optional<WindowInfo> info = GetWindowInfo(w);
    return info ? info->title : "";
  }

  std::unique_ptr<Program> watcher_;
};

TEST_F(Watcher, VersionExitsWithNineAndStartsNothing) {
  EXPECT_EQ(RunProgram("pelksw.exe", {"#version"}), 9);
  EXPECT_EQ(FindWindow("PELKSWATCH_CLASS"), 0u);
}

TEST_F(Watcher, StatusBoxTellsOffOnAndSuspend) {
  // The text of the box a start without switches shows; "" when none appeared and closed.
  auto status = [] {
    const std::size_t before = BoxTexts().size();
    const char* quiet = std::getenv("WINEDEBUG");
    const std::string previous = quiet ? quiet : "";
    setenv("WINEDEBUG", "+msgbox", 1);
    Program program("pelksw.exe");
    setenv("WINEDEBUG", previous.c_str(), 1);
    Hwnd box = WaitWindow("#32770", "Pelk Software Watch", kWaitMs);
    if (box) PostMessage(box, 0x0010);  // WM_CLOSE answers the box
    if (!box || program.Wait(kWaitMs) != 0) return std::string();
    std::vector<std::string> texts = BoxTexts();
    return texts.size() > before ? texts.back() : std::string();
  };
  EXPECT_EQ(status(), "Watch ver.1.9 status OFF");
  Hwnd w = Install("");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(Title(w), "w");
  EXPECT_EQ(status(), "Watch ver.1.9 status ON");
  EXPECT_EQ(RunProgram("pelksw.exe", {"#stop"}), 0);
  EXPECT_TRUE(WaitUntil([&] { return Title(w) == "s"; }, kWaitMs));
  EXPECT_EQ(status(), "Watch ver.1.9 status SUSPEND");
  EXPECT_EQ(RunProgram("pelksw.exe", {"#start", "#version"}), 9);
  EXPECT_TRUE(WaitUntil([&] { return Title(w) == "w"; }, kWaitMs));
}

TEST_F(Watcher, RuleRunsOnWhenAWindowOpensAndOffWhenItClosesWithExactLogLines) {
  ASSERT_NE(Install(NotesRule()), 0u);
  std::unique_ptr<Program> notes;
  Hwnd w = OpenNotes(&notes, "Memo");
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(WaitUntil([] { return Starts(kOnRecord) == 1; }, kWaitMs));
  PostMessage(w, 0x0010);
  EXPECT_TRUE(WaitUntil([] { return Starts(kOffRecord) == 1; }, kWaitMs));

  // The lines about this window, in order (activation lines depend on the desktop's focus).
  const std::string h = Hex(w);
  std::vector<std::string> about;
  for (const std::string& l : Lines(kLog))
    if (l.find(h) != std::string::npos || l.rfind("DoDestroy", 0) == 0 || l.rfind("DoCommand", 0) == 0)
      if (l.rfind("Activated", 0) != 0 && l.rfind("Title changed", 0) != 0) about.push_back(l);
  EXPECT_EQ(Lines(kLog).front(), "Registered");
  const std::string on = "DoCommand C:\\pelk\\taskapp.exe:class(OnRan) title(on) record(" + kOnRecord + ")";
  const std::string off = "DoCommand C:\\pelk\\taskapp.exe:class(OffRan) title(off) record(" + kOffRecord + ")";
  EXPECT_EQ(about, (std::vector<std::string>{
                       "Created 1 " + h + " Memo:NotesMain",
                       "DoCreate " + h + " find result 0",
                       "DoCreate " + h + " setup result 1",
                       "DoCreate " + h + " item added Memo:NotesMain (C:\\pelk\\taskapp.exe:C:\\pelk\\taskapp.exe)",
                       on,
                       "Destroyed 2 " + h + " :",
                       "DoDestroy find result 1",
                       "DoDestroy onlyone rules (0)",
                       off,
                   }));
}

TEST_F(Watcher, OnlyOneStartsOnceForTwoWindows) {
  ASSERT_NE(Install(NotesRule(" #onlyone")), 0u);
  std::unique_ptr<Program> first, second;
  Hwnd a = OpenNotes(&first, "A");
  Hwnd b = OpenNotes(&second, "B");
  ASSERT_TRUE(a && b);
  // Each window is seen once the watcher hears of its first showing, which can come after the
  // window is found: A is closed only once B has been seen beside it.
  ASSERT_TRUE(WaitLogLine("DoCreate onlyone rules!"));
  EXPECT_TRUE(WaitUntil([] { return Starts(kOnRecord) == 1; }, kWaitMs));
  PostMessage(a, 0x0010);
  ASSERT_TRUE(WaitNoWindow("NotesMain", "A", kWaitMs));
  EXPECT_TRUE(WaitLogLine("DoDestroy onlyone rules (2)"));  // B, second in the list
  EXPECT_EQ(Starts(kOffRecord), 0);
  PostMessage(b, 0x0010);
  EXPECT_TRUE(WaitUntil([] { return Starts(kOffRecord) == 1; }, kWaitMs));
  EXPECT_EQ(Starts(kOnRecord), 1);
}

TEST_F(Watcher, StopAndStartOnTheRunningWatcher) {
  Hwnd w = Install(NotesRule());
  ASSERT_NE(w, 0u);
  EXPECT_EQ(RunProgram("pelksw.exe", {"#stop"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return Title(w) == "s"; }, kWaitMs));
  std::unique_ptr<Program> early;
  ASSERT_NE(OpenNotes(&early, "While stopped"), 0u);
  EXPECT_EQ(RunProgram("pelksw.exe", {"#start"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return Title(w) == "w"; }, kWaitMs));
  std::unique_ptr<Program> late;
  ASSERT_NE(OpenNotes(&late, "After start"), 0u);
  EXPECT_TRUE(WaitUntil([] { return Starts(kOnRecord) == 1; }, kWaitMs));
  std::vector<std::string> requests;
  for (const std::string& l : Lines(kLog))
    if (l.find("watch request") != std::string::npos) requests.push_back(l);
  EXPECT_EQ(requests, (std::vector<std::string>{"Stop watch request", "Start watch request"}));
}

// A window opened and closed while stopped is never tracked; the rules apply again after
// "#start". The window's events reach the watcher before "#start" does: both are queued to it
// before the window is gone.
TEST_F(Watcher, InstallStopAppliesNoRulesUntilStart) {
  Hwnd w = Install(NotesRule(), {"#stop"});
  ASSERT_NE(w, 0u);
  EXPECT_EQ(Title(w), "s");
  std::unique_ptr<Program> stopped;
  const Hwnd memo = OpenNotes(&stopped, "Memo");
  ASSERT_NE(memo, 0u);
  ASSERT_TRUE(PostMessage(memo, 0x0010));
  ASSERT_TRUE(WaitNoWindow("NotesMain", "Memo", kWaitMs));
  EXPECT_EQ(RunProgram("pelksw.exe", {"#start"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return Title(w) == "w"; }, kWaitMs));
  std::unique_ptr<Program> started;
  ASSERT_NE(OpenNotes(&started, "After"), 0u);
  ASSERT_TRUE(WaitUntil([] { return Starts(kOnRecord) >= 1; }, kWaitMs));
  EXPECT_EQ(Starts(kOnRecord), 1);
  EXPECT_EQ(Starts(kOffRecord), 0);
  for (const std::string& l : Lines(kLog)) EXPECT_EQ(l.find(Hex(memo)), std::string::npos) << l;
}

// "#reload" forgets the open window (closing it runs no "#off") and the new rules apply.
TEST_F(Watcher, ReloadForgetsTheOpenWindowAndUsesTheNewRules) {
  ASSERT_NE(Install(NotesRule()), 0u);
  std::unique_ptr<Program> notes;
  Hwnd w = OpenNotes(&notes, "Memo");
  ASSERT_NE(w, 0u);
  ASSERT_TRUE(WaitUntil([] { return Starts(kOnRecord) == 1; }, kWaitMs));
  WriteFile(kRules, "#c[calcmain] #on[C:\\pelk\\taskapp.exe] #onp[class(CalcOn) record(" + kOnRecord + ")]\r\n");
  EXPECT_EQ(RunProgram("pelksw.exe", {"#reload"}), 0);
  // A window of the new rules' class starts its command once the rules are read again.
  std::unique_ptr<Program> calc = std::make_unique<Program>("taskapp.exe", std::vector<std::string>{"class(CalcMain)", "title(Calc)"});
  ASSERT_TRUE(WaitUntil([] { return Starts(kOnRecord) == 2; }, kWaitMs));
  ASSERT_TRUE(PostMessage(w, 0x0010));
  ASSERT_TRUE(WaitNoWindow("NotesMain", "Memo", kWaitMs));
  const std::string destroyed = "Destroyed ";
  std::vector<std::string> after;  // the log from the notes window's destruction on
  ASSERT_TRUE(WaitUntil([&] {
    after.clear();
    for (const std::string& l : Lines(kLog))
      if (!after.empty() || (l.rfind(destroyed, 0) == 0 && l.find(Hex(w)) != std::string::npos))
        after.push_back(l);
    return after.size() >= 2;
  }, kWaitMs));
  EXPECT_EQ(after[1], "DoDestroy find result 0");
  for (const std::string& l : after) EXPECT_NE(l.rfind("DoCommand", 0), 0u) << l;
  EXPECT_EQ(Starts(kOffRecord), 0);
}

TEST_F(Watcher, UnloadEndsTheWatcherAndTheTaskbarKeepsWorking) {
  ASSERT_NE(Install(""), 0u);
  EXPECT_EQ(RunProgram("pelksw.exe", {"#unload"}), 0);
  EXPECT_TRUE(WaitNoWindow("PELKSWATCH_CLASS", "*", kWaitMs));
  ASSERT_TRUE(watcher_->Wait(kWaitMs).has_value());
  EXPECT_EQ(Lines(kLog).back(), "DeRegistered");
  EXPECT_TRUE(SendMessage(TopBar(), 0).has_value());  // WM_NULL: the bar still answers
  EXPECT_NE(FindWindow("HHTaskBar"), 0u);
}

TEST_F(Watcher, WithoutTheShellTheWatcherEnds) {
  StopDevShell();
  WriteFile(kRules, "");
  EXPECT_EQ(RunProgram("pelksw.exe", {"#install", "log(" + kLog + ")"}), 0);
  EXPECT_EQ(Lines(kLog), (std::vector<std::string>{"Cannot find shell"}));
  ASSERT_TRUE(StartDevShell());
}

TEST_F(Watcher, RegisterWritesTheBuiltWatcherAndReplacesAnOlderOneInUse) {
  const std::optional<std::string> built = ReadFile("C:\\pelk\\pelksw.exe");
  ASSERT_TRUE(built);
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#register"}), 0);
  EXPECT_EQ(ReadFile(kInstalled), built);
  // The watcher it started with "#register" names itself as ":PELKSW".
  EXPECT_TRUE(WaitUntil([] {
    return RegString("Software\\pelk\\aliases", ":PELKSW") == "\"" + kInstalled + "\"";
  }, kWaitMs)) << RegString("Software\\pelk\\aliases", ":PELKSW").value_or("(none)");

  // A watcher of version 8 (rig/oldwatcher), running from the watcher path so that its file is
  // in use. It is replaced from a new file; the old one is moved aside and asked to end.
  const std::optional<std::string> older = ReadFile("C:\\pelk\\oldwatcher.exe");
  ASSERT_TRUE(older && RemoveFile(kInstalled) && WriteFile(kInstalled, *older));
  ASSERT_EQ(RunProgram(kInstalled, {"#version"}), 8);
  Program inUse(kInstalled);
  ASSERT_NE(WaitWindow("PELKSWATCH_CLASS", "*", kWaitMs), 0u);
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#register"}), 0);
  EXPECT_TRUE(ReadFile(kInstalled) == built) << "the watcher path holds the built watcher";
  EXPECT_TRUE(ReadFile(kOldCopy) == older) << "the old watcher was moved aside";
  EXPECT_EQ(inUse.Wait(kWaitMs), 0) << "the old watcher was sent #unload";
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#register"}), 0);
  EXPECT_TRUE(ReadFile(kInstalled) == built);
  EXPECT_FALSE(ReadFile(kOldCopy).has_value());  // the leftover is deleted first
}

TEST_F(Watcher, ResidentLauncherWithIconsPanelStartsAMissingWatcherAndJoinsIt) {
  ASSERT_TRUE(RegSetString("Software\\pelk\\watch", "log", kLog));
  WriteFile("C:\\pelk\\w_icons.pkc", "#ICONSPANEL #ICONSPANEL(1)\r\n");
  Program menu("pelkmenu.exe", {"#config(w_icons.pkc)"});
  Hwnd w = WaitWindow("PELKSWATCH_CLASS", "*", 15000);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(Title(w), "s");  // started with "#install #stop"
  EXPECT_TRUE(WaitLogLine("Add request "));
  Hwnd supervision = FindWindow("PelkMWath");
  ASSERT_NE(supervision, 0u);
  std::vector<std::string> adds;
  for (const std::string& l : Lines(kLog))
    if (l.rfind("Add request ", 0) == 0) adds.push_back(l);
  EXPECT_EQ(adds.front(), "Add request " + Hex(supervision));
}

}  // namespace
}  // namespace e2e
