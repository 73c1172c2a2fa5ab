// Event handling of the running watcher: rules applied on creation and destruction, "#onlyone",
// suspension, reloading, clients, the twin window and the control messages.
#include "tests/unit/watcher/watcher_fixture.h"

#include "platform/fake/registry.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(WatcherTest, MatchingWindowRunsItsCommandsWithTheExactLogLines) {
  Start("#c[notes] #on[on.exe] #onp[-a] #off[off.exe] #offp[-b]\n");
  pl::HWND w = Open(u"NotesMain", u"Memo");
  Event(kDestroyed, w);
  const std::string h = Hex(w);
  EXPECT_EQ(LogFile(), (Lines{
                           "Registered",
                           "Created 1 " + h + " Memo:NotesMain",
                           "DoCreate " + h + " find result 0",
                           "DoCreate " + h + " setup result 1",
                           "DoCreate " + h + " item added Memo:NotesMain (on.exe:off.exe)",
                           "DoCommand on.exe:-a",
                           "Destroyed 2 " + h + " Memo:NotesMain",
                           "DoDestroy find result 1",
                           "DoDestroy onlyone rules (0)",
                           "DoCommand off.exe:-b",
                       }));
  EXPECT_EQ(Log("ShellExecuteEx "),
            (Lines{"ShellExecuteEx size=60 mask=0x400 file=on.exe params=-a show=0",
                   "ShellExecuteEx size=60 mask=0x400 file=off.exe params=-b show=0"}));
  EXPECT_EQ(watcher_.tracked.count, 0u);
}

TEST_F(WatcherTest, OnlyOneRunsOnForTheFirstAndOffForTheLast) {
  Start("#c[notes] #on[on.exe] #off[off.exe] #onlyone\n");
  pl::HWND first = Open(u"NotesMain", u"A");
  pl::HWND second = Open(u"NotesMain", u"B");
  EXPECT_EQ(Commands(), (Lines{"on.exe "}));
  EXPECT_EQ(LogFile("DoCreate onlyone"), (Lines{"DoCreate onlyone rules!"}));
  Event(kDestroyed, first);
  EXPECT_EQ(Commands(), (Lines{"on.exe "}));
  EXPECT_EQ(LogFile("DoDestroy onlyone"), (Lines{"DoDestroy onlyone rules (2)"}));
  Event(kDestroyed, second);
  EXPECT_EQ(Commands(), (Lines{"on.exe ", "off.exe "}));
}

TEST_F(WatcherTest, WithoutOnlyOneEveryWindowRunsBothCommands) {
  Start("#c[notes] #on[on.exe] #off[off.exe]\n");
  pl::HWND first = Open(u"NotesMain", u"A");
  pl::HWND second = Open(u"NotesMain", u"B");
  Event(kDestroyed, second);
  Event(kDestroyed, first);
  EXPECT_EQ(Commands(), (Lines{"on.exe ", "on.exe ", "off.exe ", "off.exe "}));
}

TEST_F(WatcherTest, FirstMatchingRuleInFileOrderWinsWithOneSnapshot) {
  std::string rules;
  for (int i = 0; i < 20; ++i) rules += "#c[nomatch" + std::to_string(i) + "] #on[x.exe]\n";
  rules += "#c[memo] #on[first.exe]\n#c[notes] #on[second.exe]\n";
  Start(rules);
  Open(u"NotesMain", u"Memo");
  EXPECT_EQ(Commands(), (Lines{"first.exe "}));
  EXPECT_EQ(Log("CreateToolhelp32Snapshot").size(), 1u);
}

TEST_F(WatcherTest, WindowsThatMatchNothingAreNotTracked) {
  Start("#c[notes] #on[on.exe] #off[off.exe]\n");
  pl::HWND w = Open(u"CalcMain", u"Calculator", 21);
  Event(kDestroyed, w);
  EXPECT_EQ(LogFile("DoCreate"), (Lines{"DoCreate " + Hex(w) + " find result 0",
                                        "DoCreate " + Hex(w) + " setup result 0"}));
  EXPECT_EQ(LogFile("DoDestroy"), (Lines{"DoDestroy find result 0"}));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(WatcherTest, ASecondCreationOfATrackedWindowRunsNothing) {
  Start("#c[notes] #on[on.exe]\n");
  pl::HWND w = Open(u"NotesMain", u"Memo");
  Event(kCreated, w);
  EXPECT_EQ(Commands(), (Lines{"on.exe "}));
  EXPECT_EQ(LogFile("DoCreate " + Hex(w) + " find"),
            (Lines{"DoCreate " + Hex(w) + " find result 0", "DoCreate " + Hex(w) + " find result 1"}));
}

TEST_F(WatcherTest, WindowCreatedWhileSuspendedRunsNothingWhenDestroyedAfterStart) {
  Start("#c[notes] #on[on.exe] #off[off.exe]\n");
  Send(watcher::kMsgStop);
  EXPECT_EQ(fake::FindFakeWindow(watcher_.window)->title, u"s");
  pl::HWND w = Open(u"NotesMain", u"Memo");
  Send(watcher::kMsgStart);
  EXPECT_EQ(fake::FindFakeWindow(watcher_.window)->title, u"w");
  Event(kDestroyed, w);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(LogFile(), (Lines{"Registered", "Stop watch request", "Start watch request",
                              "Destroyed 2 " + Hex(w) + " Memo:NotesMain", "DoDestroy find result 0"}));
}

TEST_F(WatcherTest, TrackedWindowDestroyedWhileSuspendedKeepsItsRecord) {
  Start("#c[notes] #on[on.exe] #off[off.exe]\n");
  pl::HWND w = Open(u"NotesMain", u"Memo");
  Send(watcher::kMsgStop);
  Event(kDestroyed, w);
  EXPECT_EQ(Commands(), (Lines{"on.exe "}));
  EXPECT_EQ(watcher_.tracked.count, 1u);
}

TEST_F(WatcherTest, ReloadForgetsOpenWindowsAndReadsTheNewRules) {
  Start("#c[notes] #on[on.exe] #off[off.exe]\n");
  pl::HWND w = Open(u"NotesMain", u"Memo");
  WriteDeviceFile(u"\\rules.txt", "#c[calc] #on[calc-on.exe]\n");
  Send(watcher::kMsgReload);
  Event(kDestroyed, w);
  Open(u"CalcMain", u"Calculator", 21);
  Open(u"NotesMain", u"Memo 2");
  EXPECT_EQ(Commands(), (Lines{"on.exe ", "calc-on.exe "}));
}

TEST_F(WatcherTest, ClientsGetEveryEventOnceInAnyStateAndCanLeave) {
  Start("#c[notes] #on[on.exe]\n");
  pl::HWND client = fake::AddWindow(u"PelkMWath", u"", pl::RECT{0, 0, 1, 1}, 1, 0);
  Send(watcher::kMsgAddClient, reinterpret_cast<pl::WPARAM>(client));
  Send(watcher::kMsgAddClient, reinterpret_cast<pl::WPARAM>(client));
  pl::HWND w = Open(u"NotesMain", u"Memo");
  Send(watcher::kMsgStop);
  Event(kActivated, w);
  Event(kTitleChanged, w);
  Send(watcher::kMsgRemoveClient, reinterpret_cast<pl::WPARAM>(client));
  Event(kDestroyed, w);
  const std::string l = std::to_string(reinterpret_cast<std::uintptr_t>(w));
  EXPECT_EQ(PostsTo(client), (Lines{"1524 1 " + l, "1524 4 " + l, "1524 6 " + l}));
  EXPECT_EQ(LogFile("Add request"), (Lines{"Add request " + Hex(client), "Add request " + Hex(client)}));
  EXPECT_EQ(LogFile("Remove request"), (Lines{"Remove request " + Hex(client)}));
}

TEST_F(WatcherTest, OtherEventsAreLoggedAndDoNothingElse) {
  Start("#c[notes] #on[on.exe]\n");
  pl::HWND w = fake::AddWindow(u"NotesMain", u"Memo", pl::RECT{0, 0, 10, 10}, 20);
  Event(kActivated, w);
  Event(kTitleChanged, w);
  Event(3, w);
  const std::string h = Hex(w);
  EXPECT_EQ(LogFile(), (Lines{"Registered", "Activated 4 " + h + " Memo:NotesMain",
                              "Title changed 6 " + h + " Memo:NotesMain", "Unknown 3 " + h + " Memo:NotesMain"}));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(WatcherTest, EventsOfTheWatchersOwnWindowAreNeitherForwardedNorLogged) {
  Start("#c[PELKSWATCH] #on[on.exe]\n");
  pl::HWND client = fake::AddWindow(u"Client", u"", pl::RECT{0, 0, 1, 1}, 1, 0);
  Send(watcher::kMsgAddClient, reinterpret_cast<pl::WPARAM>(client));
  Event(kCreated, watcher_.window);
  Event(kDestroyed, watcher_.window);
  EXPECT_TRUE(PostsTo(client).empty());
  EXPECT_EQ(LogFile(), (Lines{"Registered", "Add request " + Hex(client)}));
}

TEST_F(WatcherTest, LongTitlesAreCutForTheLogButNotForMatching) {
  std::u16string title = std::u16string(92, u'x') + u"notes";
  Start("#c[notes] #on[on.exe]\n");
  pl::HWND w = fake::AddWindow(u"C", title, pl::RECT{0, 0, 10, 10}, 21);
  Event(kCreated, w);
  EXPECT_EQ(LogFile("Created"), (Lines{"Created 1 " + Hex(w) + " " + std::string(89, 'x') + ":C"}));
  EXPECT_EQ(Commands(), (Lines{"on.exe "}));
}

TEST_F(WatcherTest, TwinIsToldOfStartAndEnd) {
  pl::HWND twin = fake::AddWindow(u"Twin", u"", pl::RECT{0, 0, 1, 1}, 5, 0);
  fake::SetRegistryDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\schema", u"twin",
                         pl::DWORD(reinterpret_cast<std::uintptr_t>(twin)));
  Start("", 0);
  EXPECT_EQ(fake::FindFakeWindow(watcher_.window)->title, u"s");
  EXPECT_EQ(PostsTo(twin), (Lines{"1224 0 0"}));
  Send(watcher::kMsgUnload);
  EXPECT_EQ(PostsTo(twin), (Lines{"1224 0 0", "1224 0 0"}));
  EXPECT_EQ(Log("PostQuitMessage"), (Lines{"PostQuitMessage 0"}));
  Send(pl::WM_CLOSE);
  EXPECT_EQ(PostsTo(twin).size(), 3u);
  Send(pl::WM_COMMAND, 1);
  Send(pl::WM_COMMAND, 2);
  EXPECT_EQ(PostsTo(twin).size(), 3u);
  EXPECT_EQ(Log("PostQuitMessage").size(), 3u);
}

TEST_F(WatcherTest, HookPassesTaskbarEventsOnAndEndRestoresTheTaskbar) {
  Start("");
  EXPECT_TRUE(fake::TaskbarHooked());
  pl::HWND w = fake::AddWindow(u"C", u"t", pl::RECT{0, 0, 1, 1}, 21);
  fake::TaskbarEvent(kCreated, w);
  fake::SendTaskbar(pl::WM_PAINT, 0, 0);
  const std::string l = std::to_string(reinterpret_cast<std::uintptr_t>(w));
  EXPECT_EQ(PostsTo(watcher_.window), (Lines{"1524 1 " + l}));
  EXPECT_EQ(Log("TaskbarProc"), (Lines{"TaskbarProc 1024 1 " + Hex(w), "TaskbarProc 15 0 0"}));
  watcher::StopWatching(&watcher_);
  started_ = false;
  EXPECT_FALSE(fake::TaskbarHooked());
  EXPECT_EQ(LogFile().back(), "DeRegistered");
}

TEST_F(WatcherTest, NoShellOrRefusedHookEndsTheProgram) {
  CopyTruncated(watcher_.logPath, 260, u"\\log.txt");
  fake::RefuseTaskbarHook(true);
  EXPECT_FALSE(watcher::StartWatching(&watcher_));
  pl::DestroyWindow(taskbar_);
  EXPECT_FALSE(watcher::StartWatching(&watcher_));
  EXPECT_EQ(LogFile(), (Lines{"Error registering SetWindow", "Cannot find shell"}));
  EXPECT_EQ(pl::FindWindowW(watcher::kWatcherClass, nullptr), nullptr);
}

}  // namespace
