// The watcher's window events on a desktop: every window of every process is reported created
// and destroyed once, in the order it happened, also while rule commands keep the watcher busy.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kWaitMs = 20000;
const std::string kRules = "C:\\pelk\\ev_rules.txt", kLog = "C:\\pelk\\ev.log";
const std::string kOnRecord = "C:\\pelk\\ev_on.txt", kOffRecord = "C:\\pelk\\ev_off.txt";

std::vector<std::string> LogLines() {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(kLog).value_or(""));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int Count(const std::string& windowsPath, const std::string& word) {
  std::string text = ReadFile(windowsPath).value_or("");
  int n = 0;
  for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += word.size()) ++n;
  return n;
}

// The titles of the windows of `className` in the order the log reports them created, and the
// same windows in the order it reports them destroyed (a destroyed window has no title left,
// so it is known by its handle from its creation line). A window already gone when the watcher
// handled its creation has neither title nor class in the log: the class "" finds those.
struct Reported {
  std::vector<std::string> created, destroyed;
};

Reported ReportedFor(const std::string& className) {
  Reported r;
  std::map<std::string, std::string> titleOf;  // handle -> title
  const std::string suffix = ":" + className;
  for (const std::string& line : LogLines()) {
    std::istringstream words(line);
    std::string event, code, handle, rest;
    words >> event >> code >> handle;
    std::getline(words, rest);
    if (!rest.empty()) rest.erase(0, 1);
    if (event == "Created" && rest.size() >= suffix.size() &&
        rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0) {
      titleOf[handle] = rest.substr(0, rest.size() - suffix.size());
      r.created.push_back(titleOf[handle]);
    } else if (event == "Destroyed" && titleOf.count(handle)) {
      r.destroyed.push_back(titleOf[handle]);
    }
  }
  return r;
}

// Resident memory of the running watcher in KiB: its Linux process, found by command line among
// the processes of this run's Wine prefix (another prefix's watcher, or a program that only
// names the watcher in its arguments, is not it).
long WatcherMemoryKb() {
  DIR* proc = opendir("/proc");
  long kb = -1;
  const std::string ownPrefix = std::string("WINEPREFIX=") + std::getenv("WINEPREFIX");
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const std::string dir = std::string("/proc/") + entry->d_name;
    std::ifstream cmdline(dir + "/cmdline");
    std::string args;
    std::getline(cmdline, args);
    if (args.find("pelksw.exe") == std::string::npos || args.find("#install") == std::string::npos)
      continue;
    std::ifstream environ(dir + "/environ");
    bool ours = false;
    for (std::string variable; !ours && std::getline(environ, variable, '\0');)
      ours = variable == ownPrefix;
    if (!ours) continue;
    std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmRSS:", 0) == 0) kb = std::atol(line.c_str() + 6);
  }
  if (proc) closedir(proc);
  return kb;
}

class WatcherEvents : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    for (const std::string& f : {kRules, kLog, kOnRecord, kOffRecord}) RemoveFile(f);
    for (int i = 0; i < 10; ++i) RemoveFile(StartRecord(i));
    static int runs = 0;
    run_ = ++runs;
  }
  void TearDown() override {
    if (Hwnd w = FindWindow("PELKSWATCH_CLASS")) PostMessage(w, 1525);
    WaitNoWindow("PELKSWATCH_CLASS", "*", kWaitMs);
    DeviceTest::TearDown();
  }
  static std::string StartRecord(int i) { return "C:\\pelk\\ev_start" + std::to_string(i) + ".txt"; }
  bool Install(const std::string& rules) {
    WriteFile(kRules, rules);
    watcher_ = std::make_unique<Program>(
        "pelksw.exe", std::vector<std::string>{"#install", "file(" + kRules + ")", "log(" + kLog + ")"});
    return WaitWindow("PELKSWATCH_CLASS", "*", kWaitMs) != 0;
  }
  // Named events of this test run only, so that none set by an earlier run is found.
  std::string EventName(const std::string& what, int i) const {
    return "pelk_ev_" + std::to_string(getpid()) + "_" + std::to_string(run_) + "_" + what +
           std::to_string(i);
  }

  std::unique_ptr<Program> watcher_;
  int run_ = 0;
};

TEST_F(WatcherEvents, WindowsOfTenProcessesAreReportedInTheOrderTheyOpenedAndClosed) {
  ASSERT_TRUE(Install(""));
  const std::vector<int> closeOrder = {3, 7, 0, 9, 5, 1, 8, 2, 6, 4};
  std::vector<int> closePlace(10);
  for (int j = 0; j < 10; ++j) closePlace[closeOrder[j]] = j;
  std::vector<std::string> opened(10), closed(10);
  for (int i = 0; i < 10; ++i) opened[i] = EventName("open", i), closed[i] = EventName("closed", i);

  // Window i opens as soon as window i-1 is shown, and closes as soon as the window before it
  // in the close order is gone: the ten open within a few milliseconds, in a known order.
  std::vector<std::unique_ptr<Program>> tasks(10);
  auto start = [&](int i) {
    std::vector<std::string> args = {"class(EventTask)", "title(E" + std::to_string(i) + ")",
                                     "record(" + StartRecord(i) + ")", "opened(" + opened[i] + ")",
                                     "closed(" + closed[i] + ")"};
    if (i > 0) args.push_back("openafter(" + opened[i - 1] + ")");
    if (closePlace[i] > 0) args.push_back("closeafter(" + closed[closeOrder[closePlace[i] - 1]] + ")");
    tasks[i] = std::make_unique<Program>("taskapp.exe", args);
  };
  for (int i = 9; i > 0; --i) start(i);
  ASSERT_TRUE(WaitUntil(
      [] {
        for (int i = 1; i < 10; ++i)
          if (Count(StartRecord(i), "start ") != 1) return false;
        return true;
      },
      kWaitMs))
      << "the nine waiting windows' processes did not all start";
  start(0);
  ASSERT_NE(WaitWindow("EventTask", "E9", kWaitMs), 0u);
  ASSERT_TRUE(PostMessage(FindWindow("EventTask", "E" + std::to_string(closeOrder[0])), 0x0010));
  ASSERT_TRUE(WaitNoWindow("EventTask", "*", kWaitMs));

  std::vector<std::string> openTitles, closeTitles;
  for (int i = 0; i < 10; ++i) openTitles.push_back("E" + std::to_string(i));
  for (int i : closeOrder) closeTitles.push_back("E" + std::to_string(i));
  Reported r;
  EXPECT_TRUE(WaitUntil([&] { return (r = ReportedFor("EventTask")).destroyed.size() >= 10; }, kWaitMs));
  EXPECT_EQ(r.created, openTitles);
  EXPECT_EQ(r.destroyed, closeTitles);
}

// A device's programs are 32-bit, this desktop's are of both bitnesses, and the watcher is of
// either: windows of 32-bit and 64-bit programs, alternating, are reported alike, each opening,
// title change and closing once and in the order it happened.
TEST_F(WatcherEvents, WindowsOf32And64BitProgramsAreReportedAlikeInOrder) {
  ASSERT_TRUE(Install(""));
  constexpr int kCount = 4;
  std::vector<std::unique_ptr<Program>> tasks(kCount);
  // Window i opens once window i-1 is shown, and closes once window i+1 is gone; the first
  // starts once the others wait.
  auto start = [&](int i) {
    std::vector<std::string> args = {"class(BitTask)", "title(T" + std::to_string(i) + ")",
                                     "record(" + StartRecord(i) + ")",
                                     "opened(" + EventName("open", i) + ")",
                                     "closed(" + EventName("closed", i) + ")"};
    if (i > 0) args.push_back("openafter(" + EventName("open", i - 1) + ")");
    if (i < kCount - 1) args.push_back("closeafter(" + EventName("closed", i + 1) + ")");
    tasks[i] = std::make_unique<Program>(i % 2 ? "taskapp64.exe" : "taskapp32.exe", args);
  };
  for (int i = kCount - 1; i > 0; --i) start(i);
  ASSERT_TRUE(WaitUntil(
      [] {
        for (int i = 1; i < kCount; ++i)
          if (Count(StartRecord(i), "start ") != 1) return false;
        return true;
      },
      kWaitMs));
  start(0);
  const Hwnd last = WaitWindow("BitTask", "T" + std::to_string(kCount - 1), kWaitMs);
  ASSERT_NE(last, 0u);
  std::vector<std::string> opened, retitled, closed;
  for (int i = 0; i < kCount; ++i) {
    ASSERT_TRUE(SetWindowTitle(FindWindow("BitTask", "T" + std::to_string(i)), "R" + std::to_string(i)));
    opened.push_back("T" + std::to_string(i));
    retitled.push_back("R" + std::to_string(i));
    closed.insert(closed.begin(), "T" + std::to_string(i));
  }
  ASSERT_TRUE(PostMessage(last, 0x0010));
  ASSERT_TRUE(WaitNoWindow("BitTask", "*", kWaitMs));

  Reported r;
  EXPECT_TRUE(WaitUntil([&] { return (r = ReportedFor("BitTask")).destroyed.size() >= kCount; }, kWaitMs));
  EXPECT_EQ(r.created, opened);
  EXPECT_EQ(r.destroyed, closed);
  // Each title change is reported with the title the window took.
  std::vector<std::string> changes;
  for (const std::string& line : LogLines())
    if (line.rfind("Title changed ", 0) == 0 && line.size() > 8 &&
        line.compare(line.size() - 8, 8, ":BitTask") == 0)
      changes.push_back(line.substr(line.rfind(' ') + 1, line.size() - 8 - line.rfind(' ') - 1));
  EXPECT_EQ(changes, retitled);
}

// A process ended from outside takes its window along without closing it: the watcher still
// hears of its end.
TEST_F(WatcherEvents, TheWindowOfAKilledProcessIsReportedDestroyed) {
  ASSERT_TRUE(Install(""));
  Program task("taskapp.exe", {"class(KilledTask)", "title(Killed)"});
  ASSERT_NE(WaitWindow("KilledTask", "Killed", kWaitMs), 0u);
  ASSERT_TRUE(WaitUntil([] { return ReportedFor("KilledTask").created.size() == 1; }, kWaitMs));
  task.Stop();
  ASSERT_TRUE(WaitNoWindow("KilledTask", "*", kWaitMs));
  EXPECT_TRUE(WaitUntil([] { return ReportedFor("KilledTask").destroyed.size() == 1; }, kWaitMs));
}

// 200 windows opened at once, each starting a program through a rule when it opens and another
// when it closes: the commands keep the watcher busy for seconds, and meanwhile another window
// opens and closes. Every window is reported once each way, in order, and every command runs.
// A second, smaller burst then leaves the watcher's memory where the first left it.
TEST_F(WatcherEvents, BurstOfWindowsWithRulesIsReportedInOrderWhileTheWatcherIsBusy) {
  const int kSizes[2] = {200, 100};
  ASSERT_TRUE(Install("#c[burstapp] #on[C:\\pelk\\taskapp.exe] #onp[#exit record(" + kOnRecord +
                      ")] #off[C:\\pelk\\taskapp.exe] #offp[#exit record(" + kOffRecord + ")]\r\n"));
  std::vector<std::string> titles, created, destroyed;
  for (int i = 0; i < kSizes[0]; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "B%03d", i);
    titles.push_back(title);
  }
  // One burst: all open, the rule's commands run for each, then all close, the last first.
  int commands = 0;
  auto burst = [&](int size, bool withBriefWindow) {
    Program app("taskapp.exe", {"class(BurstApp)", "title(B)", "count(" + std::to_string(size) + ")", "#closeall"});
    ASSERT_NE(WaitWindow("BurstApp", titles[size - 1], kWaitMs), 0u);
    if (withBriefWindow) {
      Program brief("taskapp.exe", {"class(BriefApp)", "title(Brief)", "#closeatonce"});
      ASSERT_EQ(brief.Wait(kWaitMs), 0);
    }
    commands += size;
    ASSERT_TRUE(WaitUntil([&] { return Count(kOnRecord, "start ") == commands; }, 60000))
        << Count(kOnRecord, "start ") << " on-commands started, " << Count(kLog, "DoCommand ") << " run";
    ASSERT_TRUE(PostMessage(FindWindow("BurstApp", titles.front()), 0x0010));
    ASSERT_EQ(app.Wait(kWaitMs), 0);
    ASSERT_TRUE(WaitUntil([&] { return Count(kOffRecord, "start ") == commands; }, 60000))
        << Count(kOffRecord, "start ") << " off-commands started, " << Count(kLog, "DoCommand ") << " run";
    created.insert(created.end(), titles.begin(), titles.begin() + size);
    destroyed.insert(destroyed.end(), titles.rend() - size, titles.rend());
  };
  burst(kSizes[0], true);
  ASSERT_FALSE(HasFatalFailure());
  const long afterFirst = WatcherMemoryKb();
  burst(kSizes[1], false);
  ASSERT_FALSE(HasFatalFailure());
  const long afterSecond = WatcherMemoryKb();

  Reported r = ReportedFor("BurstApp");
  EXPECT_EQ(r.created, created);
  EXPECT_EQ(r.destroyed, destroyed);
  // The brief window is reported once each way: without class and title when it was gone
  // before the watcher came to it, with them when the watcher, racing the burst's windows, came
  // in time; which of the two depends on the machine's speed.
  const Reported gone = ReportedFor(""), seen = ReportedFor("BriefApp");
  EXPECT_TRUE(gone.created.empty() || seen.created.empty()) << "reported under both names";
  const Reported& brief = gone.created.empty() ? seen : gone;
  const std::vector<std::string> once{gone.created.empty() ? "Brief" : ""};
  EXPECT_EQ(brief.created, once);
  EXPECT_EQ(brief.destroyed, once);
  EXPECT_EQ(Count(kLog, "DoCommand "), 2 * commands);
  EXPECT_EQ(Count(kOffRecord, "start "), commands);

  // A record kept for each of the second burst's windows would be some 500 KiB.
  ASSERT_GT(afterFirst, 0);
  EXPECT_LT(afterSecond - afterFirst, 256)
      << "KiB more after the second burst (" << afterSecond << ") than after the first";
}

}  // namespace
}  // namespace e2e
