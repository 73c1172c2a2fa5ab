// The usage thread and its window: what start-up makes, the messages the window acts on, and
// what the thread leaves behind when its window goes.
#include "launcher/usage/usage_window.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "launcher/startup/launcher_reset.h"
#include "launcher/usage/favourites_menu.h"
#include "platform/fake/critical_section.h"
#include "platform/fake/handles.h"
#include "platform/fake/process_file.h"
#include "platform/fake/sync.h"
#include "platform/fake/window.h"
#include "platform/shell_messages.h"
#include "platform/window.h"
#include "tests/unit/usage/usage_fixture.h"

namespace {

class UsageThread : public UsageTest {
 protected:
  // Runs the usage thread; inside, once its window exists and its queue is empty, `during`.
  void RunThread(std::function<void()> during) {
    bool ran = false;
    fake::OnIdle([&, during] {
      fake::OnIdle(nullptr);
      ran = true;
      during();
    });
    StartUsageList();
    ASSERT_EQ(fake::RunThreads(), 1);
    ASSERT_TRUE(ran) << "the thread made no window";
  }
};

TEST_F(UsageThread, MakesItsHiddenWindowSeedsAndLeavesNothingBehind) {
  WriteDeviceFile(kUsageFile, "5#CMD #NAME(a) #PATH(\\a.exe)\r\n");
  SetRecent({u"\\b.exe"});
  pl::HWND seen = nullptr;
  RunThread([&] {
    seen = usageListWindow;
    ASSERT_NE(usageThreadState.list, nullptr);
    EXPECT_EQ(relayTargets.usageWindow.load(), seen) << "the watcher's events go there";
    const fake::FakeWindow* w = fake::FindFakeWindow(seen);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->className, u"PelkMSmart");
    EXPECT_EQ(w->style, pl::WS_BORDER);
    EXPECT_EQ(w->exStyle, pl::WS_EX_NOANIMATION);
    EXPECT_FALSE(w->visible);
    EXPECT_EQ(usageThreadState.list->records.size(), 2u) << "loaded, then seeded from the recent list";
    pl::SendMessageW(seen, pl::WM_CLOSE, 0, 0);
  });
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(Log("SetTimer " + std::to_string(reinterpret_cast<std::uintptr_t>(seen))),
            std::vector<std::string>{"SetTimer " +
                                     std::to_string(reinterpret_cast<std::uintptr_t>(seen)) +
                                     " 21 120000"});
  EXPECT_EQ(usageThreadState.list, nullptr);
  EXPECT_EQ(usageListWindow, nullptr);
  EXPECT_EQ(relayTargets.usageWindow.load(), nullptr);
  EndUsageList();
  EXPECT_TRUE(fake::OpenKernelHandles().empty()) << "the start-up event and the thread closed";
  EXPECT_EQ(fake::HeldLocks(), 0);
  EXPECT_EQ(UsageFileBytes(),
            "5#CMD #NAME(a) #PATH(\\a.exe)\r\n1#CMD #NAME(b) #PATH(\\b.exe)\r\n");
}

TEST_F(UsageThread, OnlyQueuedTextsAreCountedSoAForeignMessageChangesNothing) {
  RunThread([&] {
    const std::string before = UsageFileBytes();
    // Another program's 1025 with a junk address: nothing queued, nothing to follow.
    pl::SendMessageW(usageListWindow, MSG_USAGE_COUNT, 0xDEADBEEF, 0);
    EXPECT_TRUE(usageThreadState.list->records.empty());
    EXPECT_EQ(UsageFileBytes(), before) << "and the file is not rewritten";

    QueueUsageCount(u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)");
    QueueUsageCount(u"#cmd #name(calc) #path(\\windows\\calc.exe)");
    fake::RunPostedMessages();
    ASSERT_EQ(usageThreadState.list->records.size(), 1u);
    EXPECT_EQ(usageThreadState.list->records[0].count, 2);
    pl::SendMessageW(usageListWindow, MSG_USAGE_COUNT, 0, 0);
    EXPECT_EQ(usageThreadState.list->records[0].count, 2) << "each queued text is counted once";
  });
  EXPECT_EQ(fake::HeldLocks(), 0);
}

TEST_F(UsageThread, CountsCreatedWindowsOnlyForTheCreatedCodeAndResetsOn1427) {
  WriteDeviceFile(u"\\Windows\\notes.exe", "MZ");
  fake::SetProgramFile(40, u"\\Windows\\notes.exe");
  const pl::HWND notes = fake::AddWindow(u"Notes", u"Notes", {0, 0, 9, 9}, 40);
  const pl::LPARAM w = reinterpret_cast<pl::LPARAM>(notes);
  RunThread([&] {
    pl::SendMessageW(usageListWindow, pl::kTaskbarEvent, 1, w);  // activated, not created (code 6)
    EXPECT_TRUE(usageThreadState.list->records.empty());
    pl::SendMessageW(usageListWindow, pl::kTaskbarEvent, 6, w);
    pl::SendMessageW(usageListWindow, pl::kTaskbarEvent, 6, w);
    ASSERT_EQ(usageThreadState.list->records.size(), 1u);
    EXPECT_EQ(usageThreadState.list->records[0].count, 2);

    SetRecent({u"\\windows\\notes.exe"});
    pl::SendMessageW(usageListWindow, pl::WM_TIMER, kUsagePollTimer, 0);
    EXPECT_EQ(usageThreadState.list->records[0].count, 2) << "the first poll after an empty seed counts none";

    pl::SendMessageW(usageListWindow, MSG_USAGE_RESET, 0, 0);
    ASSERT_EQ(usageThreadState.list->records.size(), 1u);
    EXPECT_EQ(usageThreadState.list->records[0].count, 1);
  });
}

TEST_F(UsageThread, ResetsInARowSaveOnceAndAResetAfterACountStillForgetsIt) {
  RunThread([&] {
    const std::string saves = "CreateFile \\program files\\pelk\\pelkmenu.pkr.1.new";
    for (int i = 0; i < 3; ++i) pl::PostMessageW(usageListWindow, MSG_USAGE_RESET, 0, 0);
    QueueUsageCount(u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)");
    pl::PostMessageW(usageListWindow, MSG_USAGE_RESET, 0, 0);
    const std::size_t before = Log(saves).size();
    fake::RunPostedMessages();
    EXPECT_EQ(Log(saves).size() - before, 3u)
        << "one save for three resets in a row, one for the count, one for the last reset";
    EXPECT_TRUE(usageThreadState.list->records.empty()) << "the reset after the count still forgot it";
    pl::SendMessageW(usageListWindow, pl::WM_CLOSE, 0, 0);
  });
}

// The end closes the window (which saves the list) and then waits for the thread, so that
// the thread has ended before the process does.
TEST_F(UsageThread, EndClosesTheWindowAndWaitsForTheThreadBeforeLettingGoOfIt) {
  std::string window;
  RunThread([&] {
    window = Id(usageListWindow);
    EndUsageList();
  });
  const std::vector<std::string> created = Log("CreateThread ");
  ASSERT_EQ(created.size(), 1u);
  const std::string thread = created[0].substr(std::string("CreateThread ").size());
  const std::vector<std::string> log = Log();
  auto at = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  const std::ptrdiff_t closed = at("SendMessage " + window + " 16 0 0"),
                       waited = at("WaitForSingleObject " + thread + " 2000"),
                       released = at("CloseHandle " + thread);
  EXPECT_LT(closed, waited);
  EXPECT_LT(waited, released);
  EXPECT_LT(released, std::ptrdiff_t(log.size()));
  EXPECT_EQ(usageThreadState.thread, nullptr);
}

// A display-only run makes its thread after its menu, or earlier for the first reader that
// needs the list; that reader waits for the window. Other runs' readers never start it.
TEST_F(UsageThread, ADisplayOnlyRunStartsItForTheFirstReaderThatNeedsItAndWaitsForItsWindow) {
  const std::function<void()> readers[] = {
      [] { BuildFavouritesMenu(); },
      [] { InsertFavourites(); },
      [] { QueueUsageCount(u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)"); }};
  for (int displayOnly : {1, 0}) {
    for (std::size_t i = 0; i < std::size(readers); ++i) {
      SCOPED_TRACE("reader " + std::to_string(i) + ", displayOnly " + std::to_string(displayOnly));
      ResetLauncherState();
      displaySettings.displayOnly = displayOnly;
      fake::world().log.clear();
      readers[i]();
      const std::vector<std::string> started = Log("CreateThread ");
      if (displayOnly == 0) {
        EXPECT_TRUE(started.empty());
        continue;
      }
      ASSERT_EQ(started.size(), 1u);
      EXPECT_EQ(Log("WaitForSingleObject "),
                std::vector<std::string>{"WaitForSingleObject " + Id(usageThreadState.startEvent) +
                                         " 4000"});
      fake::RunThreads();
      EndUsageList();
    }
  }
}

// Once the window is up nobody waits again (the start-up event is signalled only once), and a
// display-only run's picked item is counted.
TEST_F(UsageThread, ReadersOfADisplayOnlyRunDoNotWaitOnceTheWindowIsUp) {
  displaySettings.displayOnly = 1;
  RunThread([&] {
    fake::world().log.clear();
    BuildFavouritesMenu();
    QueueUsageCount(u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)");
    EXPECT_TRUE(Log("WaitForSingleObject ").empty());
    EXPECT_TRUE(Log("CreateThread ").empty());
    fake::RunPostedMessages();
    ASSERT_EQ(usageThreadState.list->records.size(), 1u);
    EXPECT_EQ(usageThreadState.list->records[0].count, 1);
  });
}

// An end that comes while the thread is still making its window waits for it first: the
// window saves the list, and a thread still starting must not outlive the process.
TEST_F(UsageThread, EndWaitsForTheWindowOfAThreadStillStarting) {
  StartUsageList();
  const std::string event = Id(usageThreadState.startEvent), thread = Id(usageThreadState.thread);
  EndUsageList();
  const std::vector<std::string> log = Log();
  const auto waited = std::find(log.begin(), log.end(), "WaitForSingleObject " + event + " 4000");
  EXPECT_LT(waited, std::find(log.begin(), log.end(), "CloseHandle " + thread));
}

TEST_F(UsageThread, IsStartedOnceWhileItsWindowExists) {
  RunThread([&] {
    StartUsageList();
    EXPECT_EQ(fake::RunThreads(), 0) << "no second thread";
  });
}

}  // namespace
