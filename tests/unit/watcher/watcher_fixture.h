// A running watcher in the fake world: a taskbar to hook, programs to own windows, a rules
// file and a log file, and helpers that play the taskbar's window events.
#pragma once
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/fake/process.h"
#include "platform/fake/taskbar_hook.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"
#include "watcher/startup.h"
#include "watcher/watcher.h"

class WatcherTest : public WorldTest {
 protected:
  static constexpr pl::UINT kCreated = 1, kDestroyed = 2, kActivated = 4, kTitleChanged = 6;

  void SetUp() override {
    WorldTest::SetUp();
    taskbar_ = fake::AddWindow(u"HHTaskBar", u"", pl::RECT{0, 0, 480, 52}, 3);
    fake::AddProcess(3, u"devshell.exe");
    fake::AddProcess(20, u"notes.exe");
    fake::AddProcess(21, u"calc.exe");
  }
  void TearDown() override {
    if (started_) watcher::StopWatching(&watcher_);
  }

  // Starts watching with these rules (one per line) and the log in "\log.txt".
  void Start(const std::string& rules, int watching = 1) {
    WriteDeviceFile(u"\\rules.txt", rules);
    CopyTruncated(watcher_.rulesPath, 260, u"\\rules.txt");
    CopyTruncated(watcher_.logPath, 260, u"\\log.txt");
    watcher_.watching = watching;
    ASSERT_TRUE(watcher::StartWatching(&watcher_));
    ASSERT_NE(watcher_.window, nullptr);
    started_ = true;
  }

  pl::HWND Open(const std::u16string& cls, const std::u16string& title, pl::DWORD pid = 20) {
    pl::HWND w = fake::AddWindow(cls, title, pl::RECT{0, 52, 480, 640}, pid);
    Event(kCreated, w);
    return w;
  }
  // As the taskbar reports it; the watcher's queue is then run.
  void Event(pl::UINT code, pl::HWND w) {
    fake::TaskbarEvent(code, w);
    fake::RunPostedMessages();
  }
  void Send(pl::UINT msg, pl::WPARAM wParam = 0) {
    pl::SendMessageW(watcher_.window, msg, wParam, 0);
  }

  // "file params" of every command handed to the shell, in order.
  static std::vector<std::string> Commands() {
    std::vector<std::string> out;
    for (const std::string& line : Log("ShellExecuteEx ")) {
      auto file = line.find(" file="), params = line.find(" params="), show = line.find(" show=");
      out.push_back(line.substr(file + 6, params - file - 6) + " " +
                    line.substr(params + 8, show - params - 8));
    }
    return out;
  }
  // The lines of the watcher's log file.
  static std::vector<std::string> LogFile() {
    std::vector<std::string> lines;
    std::string text = ReadDeviceFile(u"\\log.txt"), line;
    for (char c : text) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }
  // Log-file lines that begin with prefix.
  static std::vector<std::string> LogFile(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : LogFile())
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
  }
  static std::string Hex(pl::HWND w) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%x", unsigned(reinterpret_cast<std::uintptr_t>(w)));
    return buf;
  }
  // Messages posted to a window, as "msg wParam lParam".
  static std::vector<std::string> PostsTo(pl::HWND w) {
    std::vector<std::string> out;
    std::string prefix = "PostMessage " + std::to_string(reinterpret_cast<std::uintptr_t>(w)) + " ";
    for (const std::string& l : Log(prefix)) out.push_back(l.substr(prefix.size()));
    return out;
  }

  pl::HWND taskbar_ = nullptr;
  watcher::Watcher watcher_;
  bool started_ = false;
};
