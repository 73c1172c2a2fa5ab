// The usage list: its file, counting by program path, the recent-list poll and the reset.
#include "launcher/usage/usage_list.h"

#include "platform/fake/files.h"
#include "platform/fake/code_page.h"
#include "platform/fake/process.h"
#include "platform/fake/process_file.h"
#include "platform/fake/sync.h"
#include "platform/fake/window.h"
#include "tests/unit/usage/usage_fixture.h"

namespace {

using UsageFile = UsageTest;

TEST_F(UsageFile, LinesGiveACountAndTheTextFromTheFirstMark) {
  // A line is kept if it starts with a count above zero and has a "#" after it. "3 x #A#B" gives 3
  // and "#A#B": what lies between is skipped, as are blanks and line ends at the end. A count too
  // large for 32 bits stops at INT32_MAX instead of wrapping.
  struct Case {
    std::u16string line;
    bool kept;
    int count;
    std::u16string text;
  } cases[] = {
      {u"12#CMD #NAME(calc) #PATH(\\windows\\calc.exe)\n", true, 12,
       u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)"},
      {u"  7#X   ", true, 7, u"#X"},
      {u"3 x #A#B\r\n", true, 3, u"#A#B"},
      {u"0#CMD #NAME(zero)", false, 0, u""},
      {u"5 no mark", false, 0, u""},
      {u"#CMD without a count", false, 0, u""},
      {u"99999999999#BIG", true, INT32_MAX, u"#BIG"},
  };
  for (const Case& c : cases) {
    UsageRecord r;
    ASSERT_EQ(ParseUsageLine(c.line, &r), c.kept) << fake::Utf8(c.line);
    // A rejected line gives no record to compare, so r is not looked at.
    if (!c.kept) continue;
    EXPECT_EQ(r.count, c.count) << fake::Utf8(c.line);
    EXPECT_EQ(r.text, c.text) << fake::Utf8(c.line);
  }
}

TEST_F(UsageFile, LoadsSortedAndSavesThroughANewFileThatReplacesTheOld) {
  EXPECT_EQ(list.filePath, kUsageFile) << "the program path, lower-cased, .exe -> .pkr";
  // The process id becomes part of the new file's name, which keeps two processes from writing to
  // the same one.
  fake::SetCurrentProcessId(77);
  WriteDeviceFile(kUsageFile, "2#CMD #PATH(\\b.exe)\r\n0#dropped\r\n12#CMD #PATH(\\a.exe)\r\n"
                              "no count\r\n  7#X   \r\n");
  LoadUsage(list);
  // Two of the five lines are dropped, one for its zero count and one for having no count. The
  // rest are put in falling order of count, not in file order.
  EXPECT_EQ(Records(), "12:#CMD #PATH(\\a.exe)|7:#X|2:#CMD #PATH(\\b.exe)");

  // The changed record stands last in memory, so finding it first in the file shows that the save
  // sorts again.
  list.records[2].count = 20;
  ASSERT_TRUE(SaveUsage(list));
  EXPECT_EQ(UsageFileBytes(), "20#CMD #PATH(\\b.exe)\r\n12#CMD #PATH(\\a.exe)\r\n7#X\r\n");
  EXPECT_FALSE(fake::FileExists(u"\\program files\\pelk\\pelkmenu.pkr.77.new"));
  // Flag 1 is MOVEFILE_REPLACE_EXISTING: the complete new file takes the old one's place in one
  // call, so the old counts are not given up before the new ones are written.
  EXPECT_EQ(Log("MoveFileEx"),
            (std::vector<std::string>{"MoveFileEx \\program files\\pelk\\pelkmenu.pkr.77.new "
                                      "\\program files\\pelk\\pelkmenu.pkr flags=1"}));

  // A separate list starts empty, so its counts can come from nowhere but the file.
  UsageList again;
  again.filePath = kUsageFile;
  LoadUsage(again);
  ASSERT_EQ(again.records.size(), 3u);
  EXPECT_EQ(again.records[0].count, 20) << "what is saved loads back";
}

TEST_F(UsageFile, ASaveThatCannotReplaceTheFileKeepsThePreviousCounts) {
  WriteDeviceFile(kUsageFile, "4#CMD #PATH(\\a.exe)\r\n");
  LoadUsage(list);
  list.records[0].count = 5;
  // The lock makes the replacing step fail, after which the old bytes must be untouched and the
  // new file gone.
  fake::LockFile(kUsageFile);
  EXPECT_FALSE(SaveUsage(list));
  fake::LockFile(kUsageFile, false);
  EXPECT_EQ(UsageFileBytes(), "4#CMD #PATH(\\a.exe)\r\n");
  EXPECT_FALSE(fake::FileExists(u"\\program files\\pelk\\pelkmenu.pkr.1.new"))
      << "the unused new file is removed";
}

TEST_F(UsageFile, ALineLongerThanOneReadLoadsAsOneRecord) {
  // The path is 1 + 250 + 4 = 255 characters. With the count, the marks and the closing bracket
  // the line comes to 278 before its line end.
  const std::u16string path = u"\\" + std::u16string(250, u'p') + u".exe";
  list.records.push_back({u"#CMD #NAME(p) #PATH(" + path + u")", 12});
  list.records.push_back({u"#X", 3});
  ASSERT_TRUE(SaveUsage(list));
  list.records.clear();
  LoadUsage(list);
  ASSERT_EQ(list.records.size(), 2u) << "the rest of the long line is no record of its own";
  EXPECT_EQ(list.records[0].text, u"#CMD #NAME(p) #PATH(" + path + u")");
  EXPECT_EQ(list.records[1].text, u"#X");
}

TEST_F(UsageFile, UnicodeTextIsWrittenAsUtf8AndReadBack) {
  list.records.push_back({u"#CMD #NAME(Caf\u00e9) #PATH(\\\u65e5.exe)", 3});
  ASSERT_TRUE(SaveUsage(list));
  // The accented letter takes two bytes and the ideograph three. The file starts directly with the
  // count, without a byte order mark.
  EXPECT_EQ(UsageFileBytes(), "3#CMD #NAME(Caf\xc3\xa9) #PATH(\\\xe6\x97\xa5.exe)\r\n");
  list.records.clear();
  LoadUsage(list);
  EXPECT_EQ(Records(), "3:#CMD #NAME(Caf\xc3\xa9) #PATH(\\\xe6\x97\xa5.exe)");
}

// Damaged files (power loss on flash, a stray byte): each line is read on its own, so what a
// damaged line holds is lost at most, never the line after it.
TEST_F(UsageFile, ADamagedLineSpoilsOnlyItself) {
  using namespace std::string_literals;
  const std::string a = "5#CMD #NAME(a) #PATH(\\a.exe)", b = "3#CMD #NAME(b) #PATH(\\b.exe)";
  // The literal is split after \x9C because a hex escape takes in all the hex digits that follow,
  // and the b and e of the name would be read as part of it.
  const std::string u = "9#CMD #NAME(\xC3\x9C" "bersicht) #PATH(\\\xC3\x9C.exe)";
  const std::string uRecord = "9:#CMD #NAME(\xC3\x9C" "bersicht) #PATH(\\\xC3\x9C.exe)";
  // A zero byte ends its line's text, and a run of them at the end gives no record. A line that is
  // not valid UTF-8 is read byte by byte instead: E9 FF becomes two letters, and a lone C3 becomes
  // one, while its neighbours are still read as UTF-8. A CR alone ends a line.
  struct Case {
    const char* what;
    std::string bytes;
    std::string records;  // after a load, and again after a save and a load
  } cases[] = {
      {"zero byte mid-line", "7#CMD #NAME(x)\0 #PATH(\\x.exe)\r\n"s + b + "\r\n",
       "7:#CMD #NAME(x)|3:#CMD #NAME(b) #PATH(\\b.exe)"},
      {"stray 0xFF beside UTF-8 records", u + "\r\n7#CMD #NAME(caf\xE9\xFF)\r\n" + a + "\r\n",
       uRecord + "|7:#CMD #NAME(caf\xC3\xA9\xC3\xBF)|5:#CMD #NAME(a) #PATH(\\a.exe)"},
      {"truncated last line", a + "\r\n" + "4#CMD #NAME(\xC3", "5:#CMD #NAME(a) #PATH(\\a.exe)|4:#CMD #NAME(\xC3\x83"},
      {"CR without LF", a + "\r" + b + "\r", "5:#CMD #NAME(a) #PATH(\\a.exe)|3:#CMD #NAME(b) #PATH(\\b.exe)"},
      {"4096 zero bytes at the end", a + "\r\n" + b + "\r\n" + std::string(4096, '\0'),
       "5:#CMD #NAME(a) #PATH(\\a.exe)|3:#CMD #NAME(b) #PATH(\\b.exe)"},
  };
  for (const Case& c : cases) {
    WriteDeviceFile(kUsageFile, c.bytes);
    list.records.clear();
    LoadUsage(list);
    EXPECT_EQ(Records(), c.records) << c.what;
    list.replaceFile = true;  // written as read
    ASSERT_TRUE(SaveUsage(list)) << c.what;
    // Emptied so that the second comparison sees what the save wrote. A line read byte by byte has
    // become valid UTF-8 by then and must give the same record.
    list.records.clear();
    LoadUsage(list);
    EXPECT_EQ(Records(), c.records) << c.what << ", after a save";
  }
}

// Two processes with the same usage file: each save adds its own new counts to what the file
// holds then. "resident" and "display" load the same file; the display run picks an entry;
// then both save in either order.
class TwoProcesses : public UsageTest {
 protected:
  void SetUp() override {
    UsageTest::SetUp();
    WriteDeviceFile(kUsageFile, "5#A\r\n2#B\r\n");
    // Both lists start from the same file contents, so what each adds later can be told from what
    // it loaded.
    for (UsageList* l : {&list, &other}) {
      l->filePath = kUsageFile;
      LoadUsage(*l);
    }
  }
  // Counts the item and saves at once, so the order of the picks in a test is also the order of
  // the saves.
  static void Pick(UsageList& l, const char16_t* text) { CountPickedItem(l, text); }

  // These are second names for the two lists, not copies. Records() reads the base class's list
  // and so shows the resident's side.
  UsageList& resident = list;
  UsageList other;
  UsageList& display = other;
};

TEST_F(TwoProcesses, EachSaveAddsItsOwnCountsInEitherOrder) {
  Pick(display, u"#A");        // 5 -> 6, saved
  Pick(resident, u"#B");       // 2 -> 3 in the resident, whose file says A 6
  Pick(resident, u"#ONLY R");  // known to the resident alone
  Pick(display, u"#ONLY D");   // and to the display run alone
  // The file holds 3 for #B by now, two from the start and one from the resident, so this pick
  // makes it 4.
  Pick(display, u"#B");
  EXPECT_EQ(UsageFileBytes(), "6#A\r\n4#B\r\n1#ONLY R\r\n1#ONLY D\r\n");
  // #A is 6 here although the resident never picked it: a save also brings the other process's
  // counts into the list. What the display run saved afterwards is not known here yet.
  EXPECT_EQ(Records(), "6:#A|3:#B|1:#ONLY R") << "the resident has what it wrote last";
  // The resident still has 3 for #B in memory. A save writes its new counts and not its totals, so
  // the 4 in the file stays.
  ASSERT_TRUE(SaveUsage(resident)) << "nothing new here, the file as it is";
  EXPECT_EQ(UsageFileBytes(), "6#A\r\n4#B\r\n1#ONLY R\r\n1#ONLY D\r\n");

  // The resident does not have this record in memory. The save finds it in the file, adds one to
  // its 1 and keeps the file's spelling; with 2 it moves ahead of #ONLY R.
  Pick(resident, u"#only d");  // the display run's record, matched without case
  EXPECT_EQ(UsageFileBytes(), "6#A\r\n4#B\r\n2#ONLY D\r\n1#ONLY R\r\n");
}

TEST_F(TwoProcesses, AResetInOneIsKeptByTheOthersLaterSaves) {
  // A reset refills the list from the shell's recent programs, so \r.exe is what will be left.
  SetRecent({u"\\r.exe"});
  Pick(display, u"#A");  // before the reset: forgotten with the rest
  ResetUsage(resident);
  EXPECT_EQ(UsageFileBytes(), "1#CMD #NAME(r) #PATH(\\r.exe)\r\n");
  // The display run still remembers #B from before the reset. If it wrote its totals, the old
  // counts would return; it adds its one new pick, so #B comes back as 1.
  Pick(display, u"#B");  // after it: its one new pick alone comes back
  EXPECT_EQ(UsageFileBytes(), "1#CMD #NAME(r) #PATH(\\r.exe)\r\n1#B\r\n");
  // The resident's own list does not change until its next save.
  EXPECT_EQ(Records(), "1:#CMD #NAME(r) #PATH(\\r.exe)");

  // And the other way round: the display run resets after the resident's pick.
  Pick(resident, u"#A");
  ResetUsage(display);
  Pick(resident, u"#CMD #NAME(r) #PATH(\\r.exe)");
  // The resident's earlier #A is gone and its new pick is added to the 1 that the reset left,
  // which gives 2.
  EXPECT_EQ(UsageFileBytes(), "2#CMD #NAME(r) #PATH(\\r.exe)\r\n");
}

TEST_F(TwoProcesses, SavesTakeTheFileLockAndDroppedDeadRecordsStayOut) {
  Pick(resident, u"#A");
  // The logged creation ends with the mutex handle, which is cut out below to show that the mutex
  // released is the one that was created.
  const std::vector<std::string> made = Log("CreateMutex \"PelkMUsageFile\""),
                                 released = Log("ReleaseMutex");
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], "ReleaseMutex " + made[0].substr(made[0].rfind(' ') + 1));
  EXPECT_FALSE(fake::MutexOwned(u"PelkMUsageFile"));

  // A holder that never lets go (a stuck process) delays the save, but does not lose it.
  fake::HoldMutexElsewhere(u"PelkMUsageFile");
  Pick(display, u"#B");
  // #B goes from 2 to 3 on top of the resident's #A, so the save still merges with the file when
  // it has to go on without the lock.
  EXPECT_EQ(UsageFileBytes(), "6#A\r\n3#B\r\n");
  fake::HoldMutexElsewhere(u"PelkMUsageFile", false);

  // A record dropped as dead (the favourites do that) is left out of the file, though the
  // other process's file still had it.
  display.records.erase(display.records.begin() + 1);
  // Erasing the record is not enough. A record that is in the file but not in the list looks like
  // one the other process added, and the merge would bring it back; its text in removed prevents
  // that.
  display.removed.push_back(u"#B");
  ASSERT_TRUE(SaveUsage(display));
  EXPECT_EQ(UsageFileBytes(), "6#A\r\n");
}

using Counting = UsageTest;

TEST_F(Counting, ProgramsAreFoundByPathWithoutCaseAndNamedWithOrWithoutTheirExtension) {
  CountProgram(list, u"\\Windows\\calc.exe", true, nullptr);
  EXPECT_EQ(Records(), "1:#CMD #NAME(calc) #PATH(\\Windows\\calc.exe)") << "hideExtensions is on";
  // The path is found in spite of its case, and the record keeps the spelling it was first given.
  CountProgram(list, u"\\WINDOWS\\CALC.EXE", true, nullptr);
  CountProgram(list, u"\\windows\\calc.exe", false, nullptr);
  EXPECT_EQ(Records(), "2:#CMD #NAME(calc) #PATH(\\Windows\\calc.exe)")
      << "counted once more; the uncounted call only looks";

  displaySettings.hideExtensions = 0;
  const std::u16string parameters = u"-x";
  CountProgram(list, u"\\My Documents\\my.tool.exe", false, &parameters);
  EXPECT_EQ(list.records.back().text,
            u"#CMD #NAME(my.tool.exe) #PATH(\\My Documents\\my.tool.exe) #PARAMETERS(-x)");
  EXPECT_EQ(list.records.back().count, 1) << "a new record starts at 1, counted or not";
  // The test makes no call to SaveUsage, so CountProgram itself has written the file.
  EXPECT_EQ(UsageFileBytes(),
            "2#CMD #NAME(calc) #PATH(\\Windows\\calc.exe)\r\n"
            "1#CMD #NAME(my.tool.exe) #PATH(\\My Documents\\my.tool.exe) #PARAMETERS(-x)\r\n");
}

TEST_F(Counting, TheEditorTheSchemeSwitcherAndTheWindowManagerAreNeverCounted) {
  // CountProgram refuses all three paths. CountPickedItem lets the scheme switcher through, which
  // leaves the single record expected below.
  for (const char16_t* path : {u"\\Program Files\\pelk\\PelkMCfg.exe", u"\\pelkschm.exe",
                               u"\\Windows\\GWES.EXE"}) {
    CountProgram(list, path, true, nullptr);
    CountPickedItem(list, std::u16string(u"#CMD #PATH(") + path + u")");
  }
  EXPECT_EQ(Records(), "1:#CMD #PATH(\\pelkschm.exe)")
      << "a picked item is only checked for the editor and the window manager";
}

TEST_F(Counting, PickedItemsAreMatchedByTheirWholeTextWithoutCase) {
  CountPickedItem(list, u"#SCREENOFF #NAME(Dark)");
  CountPickedItem(list, u"#screenoff #name(dark)");
  CountPickedItem(list, u"#CMD #NAME(calc) #PATH(\\windows\\calc.exe)");
  CountPickedItem(list, u"");
  EXPECT_EQ(Records(), "2:#SCREENOFF #NAME(Dark)|1:#CMD #NAME(calc) #PATH(\\windows\\calc.exe)")
      << "an empty text (it could never be shown again) is not kept";
}

TEST_F(Counting, CreatedWindowsCountTheirProgramFileUnlessChildOrGone) {
  WriteDeviceFile(u"\\Windows\\notes.exe", "MZ");
  fake::SetProgramFile(40, u"\\Windows\\notes.exe");
  // This path is known for the process but its file is never written, so the window has no program
  // to count.
  fake::SetProgramFile(41, u"\\Windows\\gone.exe");
  const pl::HWND notes = fake::AddWindow(u"Notes", u"Notes", {0, 0, 9, 9}, 40);
  const pl::HWND child =
      fake::AddWindow(u"Notes", u"", {0, 0, 9, 9}, 40, pl::WS_VISIBLE | pl::WS_CHILD);
  const pl::HWND gone = fake::AddWindow(u"Gone", u"Gone", {0, 0, 9, 9}, 41);
  // The notes window comes twice, which gives 2. The child belongs to the same process and would
  // make it 3 if it were counted.
  for (pl::HWND w : {notes, child, gone, notes}) CountCreatedWindow(list, w);
  EXPECT_EQ(Records(), "2:#CMD #NAME(notes) #PATH(\\Windows\\notes.exe)");
}

using RecentList = UsageTest;

TEST_F(RecentList, OnlyStringValuesOfTheNineNamesAreReadLowerCased) {
  const char16_t* key = u"SOFTWARE\\Microsoft\\Shell\\TaskSwitch";
  SetRecent({u"\\Windows\\Calc.exe", u"\\b.exe"});
  // The names read are "0" to "8", so a value named "9" is outside the list.
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, key, u"9", u"\\tenth.exe");
  // Replaces the second program with a number, which has to be passed over by its type.
  fake::SetRegistryDword(pl::HKEY_CURRENT_USER, key, u"1", 7);
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, key, u"2", u"x");
  // The names between "2" and "8" hold nothing usable, so finding this one shows that a gap does
  // not end the reading.
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, key, u"8", u"\\last.exe");
  EXPECT_EQ(ReadRecentList(), (std::vector<std::u16string>{u"\\windows\\calc.exe",
                                                           u"x", u"\\last.exe"}))
      << "a one-character text is 4 bytes with its terminator, so it is kept";
}

TEST_F(RecentList, SeedingGivesNewProgramsOneAndThePollCountsWhatMovedInFrontOnce) {
  SetRecent({u"\\a.exe", u"\\b.exe"});
  SeedUsage(list);
  EXPECT_EQ(CountOf(u"\\a.exe"), 1);
  EXPECT_EQ(CountOf(u"\\b.exe"), 1);

  // c started twice and d once since: the shell lists each once, in front of the old newest.
  SetRecent({u"\\d.exe", u"\\c.exe", u"\\a.exe", u"\\b.exe"});
  // The poll walks from the front to \a.exe, the newest entry at seeding. d and c lie before it
  // and are counted, then d is remembered as the newest.
  PollRecentList(list);
  EXPECT_EQ(CountOf(u"\\c.exe"), 1);
  EXPECT_EQ(CountOf(u"\\d.exe"), 1);
  EXPECT_EQ(CountOf(u"\\a.exe"), 1) << "the entry that was newest and all behind it are old";

  SetRecent({u"\\c.exe", u"\\d.exe", u"\\a.exe", u"\\b.exe"});
  // c now stands in front of d, the newest of the last poll, so c alone is counted and becomes the
  // newest itself. The next poll meets it at once and counts nothing.
  PollRecentList(list);
  SetRecent({u"\\c.exe", u"\\d.exe", u"\\a.exe", u"\\b.exe"});
  PollRecentList(list);
  EXPECT_EQ(CountOf(u"\\c.exe"), 2) << "counted on the poll that saw it move, not again";
  EXPECT_EQ(CountOf(u"\\d.exe"), 1);
}

TEST_F(RecentList, WithoutARecentListAtSeedingTheFirstPollCountsNothing) {
  // There is no recent list yet, so seeding has no newest entry to remember.
  SeedUsage(list);
  SetRecent({u"\\a.exe"});
  // Without a remembered entry, what is new cannot be told from what is old. This poll notes
  // \a.exe as the newest and leaves the counting to the next one.
  PollRecentList(list);
  EXPECT_EQ(Records(), "");
  SetRecent({u"\\b.exe", u"\\a.exe"});
  PollRecentList(list);
  EXPECT_EQ(CountOf(u"\\b.exe"), 1);
}

TEST_F(RecentList, TheResetKeepsOnlyTheRecentProgramsAtOne) {
  WriteDeviceFile(kUsageFile, "9#CMD #NAME(a) #PATH(\\a.exe)\r\n4#CMD #PATH(\\old.exe)\r\n");
  LoadUsage(list);
  SetRecent({u"\\b.exe", u"\\a.exe"});
  // a falls from 9 to 1 and old disappears, because it is not among the recent programs. With
  // equal counts the records stay in recent order, and the reset writes them to the file itself.
  ResetUsage(list);
  EXPECT_EQ(Records(), "1:#CMD #NAME(b) #PATH(\\b.exe)|1:#CMD #NAME(a) #PATH(\\a.exe)");
  EXPECT_EQ(UsageFileBytes(), "1#CMD #NAME(b) #PATH(\\b.exe)\r\n1#CMD #NAME(a) #PATH(\\a.exe)\r\n");
}

}  // namespace
