// Which windows are tasks: the rejection table, the user's lists, OK/Cancel windows, protected
// programs, the process snapshot and the window searches.
#include <fstream>
#include <iterator>
#include <string>

#include "common/programs.h"
#include "launcher/tasks/task_tests.h"
#include "platform/fake/handles.h"
#include "platform/fake/system.h"
#include "platform/process.h"
#include "tests/unit/tasks/task_fixture.h"

namespace {

// A window's class and title with the answers expected from IsListedTask, IsCloseCandidate and
// IsAppWindow. The three are independent: MSPOutlook may be closed and is an application window
// but is not listed, while DesktopExplorerWindow is listed but is no close candidate.
struct RejectCase {
  const char16_t* className;
  const char16_t* title;
  bool listed, close, app;
};

// One window per case; what the three tests answer for it.
const RejectCase kRejectCases[] = {
    {u"Notes", u"Notes", true, true, true},
    {u"Dialog", u"", false, false, true},
    {u"Dialog", u"Save As", true, true, true},
    {u"Explore", u"My Documents", false, false, true},
    {u"DesktopExplorerWindow", u"Desktop", true, false, true},
    {u"HHTaskBar", u"", false, false, false},
    {u"hhtaskbar", u"", true, true, true},  // class names are compared with their case
    {u"SipWndClass", u"", false, false, false},
    {u"SipBackDropWndClass", u"", false, false, false},
    {u"menu_worker", u"Menu", false, false, false},
    {u"MSPOutlook", u"Inbox", false, true, true},
    {u"MS_SIPBUTTON", u"", false, false, false},
    {u"PelkMBatt", u"", false, false, false},
    {u"PelkMClose", u"", false, false, false},
    {u"PelkMIcons", u"", false, false, false},
    {u"PelkMenu", u"", false, false, false},
    {u"MNU", u"", false, true, false},
    {u"MSClog", u"Calls", false, true, false},
    {u"xCursorWindowY", u"", false, false, false},
    {u"CGRKBDCLASS", u"", false, false, false},
    {u"my_PW_InputPanel_Class", u"", false, false, false},
    {u"ms_softkey_ce_1.0", u"", false, false, false},
    {u"Word", u"a ms_SoftKey bar", false, false, false},
    // Titles are tested on their first 63 characters.
    {u"Word", u"01234567890123456789012345678901234567890123456789012MS_SOFTKEY", false, false,
     false},
    {u"Word", u"012345678901234567890123456789012345678901234567890123MS_SOFTKEY", true, true,
     true},
};

// The last two rows of the table mark the edge of the title read. 53 digits and the 10 characters
// of MS_SOFTKEY make 63, so the name is seen whole and the window is rejected. With 54 digits the
// last letter falls outside, and the window counts as an ordinary task.
TEST_F(TaskTest, RejectionTableDecidesEachTest) {
  for (const RejectCase& c : kRejectCases) {
    // Each row starts from an empty fake world, so a window of an earlier row cannot affect the
    // answers.
    fake::Reset();
    pl::HWND w = Window(c.className, c.title);
    SCOPED_TRACE(fake::Utf8(c.className) + " \"" + fake::Utf8(c.title) + "\"");
    EXPECT_EQ(IsListedTask(w), c.listed);
    EXPECT_EQ(IsCloseCandidate(w), c.close);
    EXPECT_EQ(IsAppWindow(w), c.app);
  }
}

TEST_F(TaskTest, NullInvisibleAndVanishedWindowsAreNoTasks) {
  // Style 0 leaves out WS_VISIBLE, so this window exists but is not shown.
  pl::HWND hidden = fake::AddWindow(u"Notes", u"Notes", {0, 0, 9, 9}, 2, 0);
  pl::HWND gone = Window(u"Notes", u"Notes");
  // The handle is now stale, as when a program closes its window between being found and being
  // tested.
  pl::DestroyWindow(gone);
  for (pl::HWND w : {pl::HWND(nullptr), hidden, gone}) {
    EXPECT_FALSE(IsListedTask(w));
    EXPECT_FALSE(IsCloseCandidate(w));
    EXPECT_FALSE(IsAppWindow(w));
    // Here the answer is true where the other tests say false: a window that cannot be judged
    // counts as one to keep open.
    EXPECT_TRUE(IsKeptOpen(w));
  }
}

TEST_F(TaskTest, ListsMatchWholeClassOrTitleWithoutCase) {
  // LoadTaskLists looks for both files in the program's folder, so the module path has to be set
  // before it runs.
  fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
  // The two long lines test the 63-character limit from both sides. The digits are 70 characters
  // and can equal no title that was cut to 63. The letters are exactly 63 and match a 70-character
  // title, because that title is cut to the same text.
  WriteDeviceFile(u"\\Program Files\\pelk\\ignoretasks.txt",
                  "; windows never listed\r\nCalendar\r\n\r\nTMAIL\r\n;Notes\r\n"
                  "0123456789012345678901234567890123456789012345678901234567890123456789\r\n"
                  "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabc\r\n");
  // This file ends its lines with LF alone and the other with CR LF; both forms are accepted.
  WriteDeviceFile(u"\\Program Files\\pelk\\notclosetasks.txt", "Phone\n; Notes\n");
  LoadTaskLists();

  // The flag hidden stands for a match in the ignore list, keptOpen for one in the other list. An
  // entry has to equal the whole class or the whole title: "Calendar" hides the title "calendar"
  // but not "Calendar - Week", and "TMAIL" hides a window by its class.
  struct Case {
    const char16_t* className;
    const char16_t* title;
    bool hidden, keptOpen;
  } const cases[] = {
      {u"Cal", u"calendar", true, false},
      {u"Cal", u"Calendar - Week", false, false},
      {u"tmail", u"Inbox", true, false},
      {u"Notes", u"Notes", false, false},
      {u"Notes", u"; Notes", false, false},
      {u"Cprog", u"PHONE", false, true},
      {u"Phone2", u"Phone call", false, false},
      // A 70-character line never equals a title read with 63 characters.
      {u"Long", u"0123456789012345678901234567890123456789012345678901234567890123456789",
       false, false},
      {u"Long", u"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij", true,
       false},
  };
  for (const Case& c : cases) {
    pl::HWND w = Window(c.className, c.title);
    SCOPED_TRACE(fake::Utf8(c.title));
    EXPECT_EQ(!IsListedTask(w), c.hidden);
    // The ignore list also takes a window out of the search for the top application, not just out
    // of the menu.
    EXPECT_EQ(!IsAppWindow(w), c.hidden);
    EXPECT_TRUE(IsCloseCandidate(w));  // the ignore list does not protect from closing
    EXPECT_EQ(IsKeptOpen(w), c.keptOpen);
  }
}

// The lists shipped in samples/ load as their comments say.
TEST_F(TaskTest, SampleListsHideTheHelpersAndKeepThePhoneOpen) {
  const std::string data = PELK_TEST_DATA;
  // Cutting the test data path at its last "/tests/unit/" gives the source root, even if a folder
  // further up has the same name in its path.
  const std::string samples = data.substr(0, data.rfind("/tests/unit/")) + "/samples/";
  fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
  for (const char* name : {"ignoretasks.txt", "notclosetasks.txt"}) {
    // Binary mode hands the loader the file's own line ends, without translation by the platform.
    std::ifstream in(samples + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    WriteDeviceFile((u"\\pelk\\" + fake::Utf16(name)).c_str(),
                    std::string(std::istreambuf_iterator<char>(in), {}));
  }
  LoadTaskLists();
  for (const StringList* list : {&ignoreTasks, &keepOpenTasks}) {
    ASSERT_GT(list->count, 1u);
    // An entry that starts with a semicolon would be a comment line taken for a pattern.
    for (std::uint32_t i = 0; i < list->count; ++i) EXPECT_NE(list->At(i)[0], u';');
  }
  EXPECT_FALSE(IsListedTask(Window(u"PELKSWATCH_CLASS", u"w")));
  EXPECT_TRUE(IsKeptOpen(Window(u"Cprog", u"Phone")));
  // Being kept open does not hide a window: the phone is still offered for switching.
  EXPECT_TRUE(IsListedTask(Window(u"Cprog", u"Phone")));
  const pl::HWND today = Window(u"DesktopExplorerWindow", u"Desktop");  // a task never closed
  EXPECT_TRUE(IsListedTask(today));
  EXPECT_TRUE(IsAppWindow(today));
  EXPECT_FALSE(IsCloseCandidate(today));
}

TEST_F(TaskTest, MissingListFilesEmptyTheLists) {
  fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
  // The lists are filled first, so the zero counts prove that a missing file clears old entries
  // rather than leaving them in force.
  SetList(ignoreTasks, {u"calendar"});
  SetList(keepOpenTasks, {u"phone"});
  LoadTaskLists();
  EXPECT_EQ(ignoreTasks.count, 0u);
  EXPECT_EQ(keepOpenTasks.count, 0u);
}

TEST_F(TaskTest, OkCancelWindowsByClassAndTheNextWindow) {
  // DesktopExplorerWindow and Explore qualify by their own class. A Dialog depends on the window
  // below it, whose class must be Worker, exact in case and length, or contain ms_softkey. In the
  // Explore and Dialog rows WS_EX_CAPTIONOKBTN turns the answer to false.
  struct Case {
    const char16_t* className;
    const char16_t* nextClass;  // null: nothing below it
    pl::DWORD exStyle;
    bool expected;
  } const cases[] = {
      {u"DesktopExplorerWindow", nullptr, 0, true},
      {u"Explore", nullptr, 0, true},
      {u"Explore", nullptr, pl::WS_EX_CAPTIONOKBTN, false},
      {u"Dialog", u"Worker", 0, true},
      {u"Dialog", u"worker", 0, false},
      {u"Dialog", u"Worker2", 0, false},
      {u"Dialog", u"x_ms_softkey_y", 0, true},
      {u"Dialog", u"Worker", pl::WS_EX_CAPTIONOKBTN, false},
      {u"Dialog", nullptr, 0, false},  // the failed read of the class below reads as empty
      {u"Notes", u"Worker", 0, false},
  };
  for (const Case& c : cases) {
    fake::Reset();
    // Added before the tested window, so that it lies directly beneath it.
    if (c.nextClass) Window(c.nextClass, u"");
    pl::HWND w = Window(c.className, u"x");
    fake::FindFakeWindow(w)->exStyle = c.exStyle;
    SCOPED_TRACE(fake::Utf8(c.className) + " over " + (c.nextClass ? fake::Utf8(c.nextClass) : "-"));
    EXPECT_EQ(ClosesWithOkCancel(w), c.expected);
  }
  EXPECT_FALSE(ClosesWithOkCancel(nullptr));
}

TEST_F(TaskTest, ProtectedProgramsInAnyCaseAndUnknownProcessesAreNotTerminated) {
  fake::AddProcess(10, u"tmail.exe");
  fake::AddProcess(11, u"GwEs.ExE");
  fake::AddProcess(12, u"DEVICE.EXE");
  fake::AddProcess(13, u"filesys.exe");
  fake::AddProcess(14, u"Shell32.exe");
  fake::AddProcess(15, u"services.exe");
  fake::AddProcess(16, u"notes.exe");
  fake::AddProcess(16, u"services.exe");  // the last entry of an id counts
  fake::AddProcess(17, u"gwes.exe.bak");
  EXPECT_TRUE(MayTerminateProcess(10));
  // Process 16 would be allowed by its first entry, notes.exe, but its later entry services.exe
  // decides.
  for (pl::DWORD id : {11u, 12u, 13u, 14u, 15u, 16u}) EXPECT_FALSE(MayTerminateProcess(id)) << id;
  // The whole file name has to match, so "gwes.exe.bak" is not protected by "gwes.exe".
  EXPECT_TRUE(MayTerminateProcess(17));
  // An id without a process entry is refused, because nothing shows that ending it is harmless.
  EXPECT_FALSE(MayTerminateProcess(99));
  // Each lookup takes its own snapshot and must close the handle again, also when the answer is
  // no.
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
  // Process 10 was allowed above; without a snapshot its name cannot be read, so the answer falls
  // back to no.
  fake::FailSnapshots(true);
  EXPECT_FALSE(MayTerminateProcess(10));
}

TEST_F(TaskTest, SnapshotCopiesEveryProcessInOrder) {
  fake::AddProcess(4, u"gwes.exe");
  fake::AddProcess(9, u"tmail.exe");
  {
    ProcessSnapshot snapshot = TakeProcessSnapshot();
    ASSERT_EQ(snapshot.count, 2u);
    EXPECT_EQ(snapshot.At(0).th32ProcessID, 4u);
    EXPECT_EQ(std::u16string(snapshot.At(1).szExeFile), u"tmail.exe");
    // The entries are copies, so the kernel handle is already closed while they are still in use.
    EXPECT_TRUE(fake::OpenKernelHandles().empty());
  }
  EXPECT_EQ(Log("CreateToolhelp32Snapshot"),
            std::vector<std::string>{"CreateToolhelp32Snapshot 40000006"});
  fake::FailSnapshots(true);
  // A failure gives an empty snapshot, so a loop up to count needs no error check of its own.
  EXPECT_EQ(TakeProcessSnapshot().count, 0u);
}

TEST_F(TaskTest, TopAppWindowSkipsShellWindowsAndFallsBackToToday) {
  EXPECT_EQ(FindTopAppWindow(), nullptr);
  // With no application window there must be no SetForegroundWindow call at all, not one with
  // null.
  ActivateTopAppWindow();
  EXPECT_TRUE(Log("SetForegroundWindow").empty());

  pl::HWND today = Window(u"DesktopExplorerWindow", u"Desktop");
  Window(u"MNU", u"");
  Window(u"HHTaskBar", u"");
  // Today is found although two windows lie above it, since neither the menu nor the task bar is
  // an application window.
  EXPECT_EQ(FindTopAppWindow(), today);
  pl::HWND notes = Window(u"Notes", u"Notes");
  Window(u"SipWndClass", u"");
  ActivateTopAppWindow();
  EXPECT_EQ(pl::GetForegroundWindow(), notes);
}

// First means topmost: upper was added last and is found before lower. Once it is destroyed, the
// search goes on to the next window of process 7.
TEST_F(TaskTest, ProcessWindowIsTheFirstOfThatProcess) {
  Window(u"Other", u"o", 3);
  pl::HWND lower = Window(u"App", u"second", 7);
  pl::HWND upper = Window(u"App", u"first", 7);
  EXPECT_EQ(FindProcessWindow(7), upper);
  pl::DestroyWindow(upper);
  EXPECT_EQ(FindProcessWindow(7), lower);
  EXPECT_EQ(FindProcessWindow(8), nullptr);
}

TEST_F(TaskTest, LabelIsTitleElseClassElseNoName) {
  EXPECT_EQ(TaskLabel(Window(u"Notes", u"Shopping")), u"Shopping");
  EXPECT_EQ(TaskLabel(Window(u"Notes", u"")), u"Notes");
  EXPECT_EQ(TaskLabel(Window(u"", u"")), u"No Name");
  // The label keeps 259 characters of the title, far more than the 63 that the rejection and list
  // tests read.
  EXPECT_EQ(TaskLabel(Window(u"Notes", std::u16string(300, u'x'))), std::u16string(259, u'x'));
}

}  // namespace
