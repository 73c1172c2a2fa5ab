// The list-built menus of the menu model: control panel applets, the shell's New menu and the
// call log, with the return item they share.
#include "launcher/menu/list_menus.h"

#include "launcher/menu/control_panel.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menu/new_menu.h"
#include "launcher/menuwindow/item_activation.h"
#include "platform/fake/call_log.h"
#include "platform/fake/control_panel.h"
#include "platform/fake/gdi.h"
#include "platform/fake/new_documents.h"
#include "platform/fake/registry.h"
#include "platform/fake/shell.h"
#include "platform/gdi.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Checks three menus that are filled from lists outside the menu files: control panel applets,
// handlers for new documents and the call log. Each test fills the fake source first, then builds
// the menu or parses its line, and reads the items; some go on to run an item and look at the
// logged system calls. The menus share the return item "..", which is left out when lastMenuName
// already names the menu being built.
class ControlPanel : public MenuTest {
 protected:
  void TearDown() override {
    // The applet list is global and loaded once, so without this the next test would see these
    // applets.
    ClearControlPanelApplets();
    MenuTest::TearDown();
  }
  static void Library(const char16_t* file, const std::vector<std::u16string>& names,
                      bool refuseInit = false) {
    const std::u16string path = std::u16string(u"\\Windows\\") + file;
    // The library needs both a file to be found and a fake module to be loaded; plain.cpl below
    // has the file alone.
    WriteDeviceFile(path.c_str(), "MZ");
    fake::AddAppletLibrary(path, names, refuseInit);
  }
};

TEST_F(ControlPanel, AppletsOfEveryLibraryInNameOrderWithoutCaseLoadedOnce) {
  Library(u"sounds.cpl", {u"Sounds", u""});
  Library(u"owner.cpl", {u"owner"});
  Library(u"shy.cpl", {u"Hidden"}, true);
  WriteDeviceFile(u"\\Windows\\plain.cpl", "MZ");  // no "CPlApplet" entry
  PrepareControlPanelApplets(nullptr, 32, 64, 0x01FE01);

  // Three is ".." and two applets. Compared with regard to case, "owner" would come after
  // "Sounds", since small letters follow capitals.
  EXPECT_EQ(BuildControlPanelMenu(), 3);
  EXPECT_EQ(Labels(), "..|owner|Sounds") << "the nameless applet and the refusing library add none";
  const MenuItem& sounds = Item(2);
  EXPECT_EQ(sounds.kind, KIND_COMMAND);
  EXPECT_EQ(sounds.target, u"\\Windows\\ctlpnl.exe");
  // The number is the applet's place within its own library, not within the sorted menu.
  EXPECT_EQ(sounds.parameters, u"sounds.cpl,0");
  EXPECT_EQ(sounds.usageFlag, 1);
  EXPECT_TRUE(sounds.commandText.empty());
  EXPECT_EQ(sounds.handler, LaunchProgram);
  // The list is in menu order but has no "..", so menu item 2 is entry 1.
  EXPECT_EQ(sounds.icon, controlPanelApplets.entries[1].smallBitmap) << "the list's picture";
  EXPECT_EQ(Log("StretchBlt").size(), 2u) << "each picture drawn large and shrunk once";
  // Four are sounds, owner, shy and plain: a library that refuses or lacks the entry is freed as
  // well.
  EXPECT_EQ(Log("FreeLibrary").size(), 4u) << "every library loaded is freed";

  // Emptied so that the check for LoadLibraryEx sees the second build alone.
  fake::world().log.clear();
  lastMenuName = u"#CONTROLPANEL";
  EXPECT_EQ(BuildControlPanelMenu(), 2) << "shown directly: no \"..\"";
  EXPECT_TRUE(Log("LoadLibraryEx").empty()) << "a second menu loads no library again";
  ClearMenuItems();
  // Kept here because the entry is gone once the list is cleared, and the handle is still needed
  // for the last check.
  const pl::HGDIOBJ picture = pl::Gdi(controlPanelApplets.entries[0].smallBitmap);
  EXPECT_TRUE(fake::GdiObjectExists(picture)) << "items do not free the applet pictures";
  ClearControlPanelApplets();
  EXPECT_FALSE(fake::GdiObjectExists(picture)) << "the list does";
}

TEST_F(ControlPanel, NoAppletsGiveAnEmptyMenuWithoutReturnItem) {
  // lastMenuName is main.pkm here, which would otherwise call for a ".."; without applets even
  // that is left out.
  EXPECT_EQ(BuildControlPanelMenu(), 0);
}

TEST_F(ControlPanel, PickingAnAppletStartsTheControlPanelProgramWithFileAndIndex) {
  Library(u"main.cpl", {u"A", u"B"});
  // The menu's own name matches in small letters too. With no "..", item 1 is applet B, whose
  // index is 1.
  lastMenuName = u"#controlpanel";
  BuildControlPanelMenu();
  LaunchProgram(*menuItems[1]);
  EXPECT_EQ(Log("ShellExecuteEx"),
            std::vector<std::string>{"ShellExecuteEx size=60 mask=0x440 "
                                     "file=\\Windows\\ctlpnl.exe params=main.cpl,1 show=0"});
}

class NewMenu : public MenuTest {
 protected:
  static void Handler(const char16_t* classId, const char16_t* name) {
    const std::u16string key =
        std::u16string(u"Software\\Microsoft\\Shell\\Extensions\\NewMenu\\") + classId;
    fake::MakeRegistryKey(pl::HKEY_LOCAL_MACHINE, key);
    // A null name leaves the key unnamed while its handler is still registered, so a missing item
    // comes from the missing name.
    if (name) fake::SetRegistryString(pl::HKEY_LOCAL_MACHINE, key, u"", name);
    fake::AddNewDocumentHandler(classId);
  }
};

TEST_F(NewMenu, InsertAddsOneItemPerNamedHandlerInRegistryOrder) {
  // The class ids and the names are both out of alphabetical order, so the expected labels show
  // that neither is sorted.
  Handler(u"{B0000000-0000-0000-0000-000000000001}", u"Spreadsheet");
  Handler(u"{A0000000-0000-0000-0000-000000000002}", u"Note");
  Handler(u"{C0000000-0000-0000-0000-000000000003}", nullptr);
  ParseMenuLine(u"#CMD #NAME(Before) #PATH(\\x.exe)");
  // Three is the item already there and the two named handlers.
  EXPECT_EQ(ParseMenuLine(u"#INSERTMENUNEW"), 3);
  EXPECT_EQ(Labels(), "Before|Spreadsheet|Note");
  EXPECT_EQ(Item(1).kind, KIND_NEW_DOCUMENT);
  EXPECT_EQ(Item(1).iconId, kIconNewDocument);
  EXPECT_EQ(Item(1).commandText, u"#NAME(Spreadsheet)");
  EXPECT_EQ(Item(2).commandText, u"#NAME(Note)");
  EXPECT_EQ(Item(2).usageFlag, 0);
}

TEST_F(NewMenu, CreateFindsTheHandlerByPathThenNameWithoutCase) {
  Handler(u"{A0000000-0000-0000-0000-000000000002}", u"Note");
  Handler(u"{B0000000-0000-0000-0000-000000000001}", u"Spreadsheet");
  // In the first row the path "note" finds the handler although the label "New memo" names none;
  // in the second the name alone is enough. The last two rows still make an item, but running it
  // creates nothing.
  struct Case {
    const char16_t* line;
    const char* label;
    const char* created;  // the handler run, "" for none
  } cases[] = {
      {u"#MENUNEW #NAME(New memo) #PATH(note)", "New memo",
       "NewDocument {A0000000-0000-0000-0000-000000000002} -> 0"},
      {u"#MENUNEW #NAME(Spreadsheet)", "Spreadsheet",
       "NewDocument {B0000000-0000-0000-0000-000000000001} -> 0"},
      {u"#MENUNEW #TEXT(New)", "New", ""},
      {u"#MENUNEW #NAME(Drawing)", "Drawing", ""},
  };
  for (const Case& c : cases) {
    ClearMenuItems();
    // Emptied for each row, so that the counts below belong to one run.
    fake::world().log.clear();
    ParseMenuLine(c.line);
    ASSERT_EQ(menuItems.size(), 1u) << fake::Utf8(c.line);
    EXPECT_EQ(Labels(), c.label);
    CreateNewDocument(*menuItems[0]);
    const std::vector<std::string> runs = Log("NewDocument");
    // An empty "created" stands for an empty list of runs, not for a list holding one empty text.
    EXPECT_EQ(runs, c.created[0] ? std::vector<std::string>{c.created} : std::vector<std::string>{})
        << fake::Utf8(c.line);
    EXPECT_EQ(Log("CoUninitialize").size(), 1u) << "COM start-up is balanced";
  }
  // The item of the last row is used again; a failed COM start-up must not be followed by
  // CoUninitialize.
  fake::FailComStart(true);
  fake::world().log.clear();
  CreateNewDocument(*menuItems[0]);
  EXPECT_TRUE(Log("CoUninitialize").empty()) << "no start-up, nothing to balance";
}

using CallLog = MenuTest;

TEST_F(CallLog, EachRecordWithANumberDialsItWithoutAsking) {
  fake::AddCallLogRecord(u"5551234", u"Anna", u"mobile");
  fake::AddCallLogRecord(u"", u"No number", u"");
  fake::AddCallLogRecord(u"5559876", u"", u"work");
  // Three is ".." and two records; the one without a number cannot be dialled and is left out.
  EXPECT_EQ(BuildCallLogMenu(), 3);
  // A label is the name and the kind of number. Where the name is empty, as in the last record,
  // the number takes its place.
  EXPECT_EQ(Labels(), "..|Anna mobile|5559876 work");
  EXPECT_EQ(Item(1).commandText, u"#makecall #name(Anna mobile) #phone(5551234) #ask(0)");
}

TEST_F(CallLog, TextsFromTheLogCannotAddArgumentsToTheLine) {
  // Copied as it is, the ")" in this name would close "#name" early, and the caller's own "#phone"
  // and "#ask" would be read as arguments.
  fake::AddCallLogRecord(u"555(1)", u"Eve) #phone(1900) #ask(1", u"");
  BuildCallLogMenu();
  ASSERT_EQ(menuItems.size(), 2u);
  // "555(1)" loses its brackets and keeps its digits.
  EXPECT_EQ(Bracketed(u"#phone", Item(1).commandText), u"5551");
  EXPECT_EQ(Bracketed(u"#ask", Item(1).commandText), u"0");
}

TEST_F(CallLog, WithoutALogOnlyTheReturnItemIfAny) {
  // One is the return item, which is there even when no log can be read.
  EXPECT_EQ(BuildCallLogMenu(), 1);
  EXPECT_EQ(Labels(), "..");
  // Now the log exists but has no records, and the menu is the one lastMenuName names, so not even
  // ".." remains.
  lastMenuName = u"#VIEWCLOG";
  fake::MakeCallLog();
  EXPECT_EQ(BuildCallLogMenu(), 0);
}

}  // namespace
