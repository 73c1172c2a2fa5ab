// Window creation's tray icons and fonts, and the show requests: tray codes, taps and
// tap-and-hold, the tray icon's open state while its menu is shown.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/fake/gesture.h"
#include "launcher/menuwindow/window_placement.h"
#include "platform/fake/modules.h"
#include "platform/fake/notify_icon.h"
#include "platform/fake/system.h"

namespace {

// Drives window creation and the requests that open a menu, and judges them by the calls the fake
// platform logs. The fixture prepares three tray entries, two with menu files and one with an
// OPEN: target, plus a main menu and a hold menu. Tests that need icons or fonts call
// CreateMenuView first; a request then enters through OnTrayNotify or OnHotSpotTap and ends in a
// logged popup, a message or nothing. The log keeps growing within a test, so checks pick lines by
// prefix, index or starting position.
class ShowRequests : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Covers both icon states: entry 3 shows resource 512 while closed and 522 while its menu is
    // open.
    for (pl::UINT id = 510; id < 528; ++id) fake::AddIconResource(nullptr, id);
    displaySettings.trayMode = 1;
    displaySettings.trayCount = 3;
    CopyTruncated(displaySettings.trayCommands[0], kSettingsText, u"\\m\\a.pkm");
    CopyTruncated(displaySettings.trayCommands[1], kSettingsText, u"OPEN:\\Windows\\notes.exe /new");
    CopyTruncated(displaySettings.trayCommands[2], kSettingsText, u"\\m\\c.pkm");
    CopyTruncated(mainMenuName, kSettingsText, u"\\m\\main.pkm");
    WriteMenu(u"\\m\\main.pkm", {"#CMD #NAME(Main) #PATH(x.exe)"});
    WriteMenu(u"\\m\\c.pkm", {"#CMD #NAME(Third) #PATH(x.exe)"});
    WriteMenu(u"\\m\\hold.pkm", {"#CMD #NAME(Held) #PATH(x.exe)"});
    fake::AddShellIcon(u"\\Windows\\notes.exe");
  }
  // Runs before the base teardown, while the fake platform is still set up. Some tests never
  // create the view and others destroy it themselves, so DestroyMenuView has to accept both.
  void TearDown() override {
    DestroyMenuView(view);
    MenuTest::TearDown();
  }
};

TEST_F(ShowRequests, CreationAddsOneNotificationIconPerTrayEntry) {
  CreateMenuView(view, windowPicture);
  // Notification ids start at 732 and follow the entry index. Flags 3 is NIF_MESSAGE plus
  // NIF_ICON, so both the callback message and the icon are set.
  EXPECT_EQ(Log("Shell_NotifyIcon "),
            (std::vector<std::string>{
                "Shell_NotifyIcon add size=152 id=732 flags=3 callback=1324 icon=res:0:510@16",
                "Shell_NotifyIcon add size=152 id=733 flags=3 callback=1324 "
                "icon=shell:\\Windows\\notes.exe",
                "Shell_NotifyIcon add size=152 id=734 flags=3 callback=1324 icon=res:0:512@16"}));
  EXPECT_EQ(view.trayOpenIcons[1], nullptr) << "a shell target has no open-state icon";
}

TEST_F(ShowRequests, TasksModeMakesNoTrayIcons) {
  // Tasks mode outranks the trayMode and the three entries that SetUp configured.
  displaySettings.tasksMode = 1;
  CreateMenuView(view, windowPicture);
  EXPECT_TRUE(Log("Shell_NotifyIcon ").empty());
  EXPECT_EQ(view.trayIcons[0], nullptr);
}

TEST_F(ShowRequests, TrayEntryShowsItsOpenIconWhileItsMenuIsOpenAtTheBottomRight) {
  CreateMenuView(view, windowPicture);
  // Taken after creation, so the "add" lines of the icons stay out of the comparison.
  const std::size_t before = Log().size();
  // Id 734 is 732 + 2, the third entry; 513 is WM_LBUTTONDOWN.
  OnTrayNotify(view, 734, 513);
  std::vector<std::string> log = Log();
  std::vector<std::string> seen;
  // Two kinds of line are gathered in one pass because their relative order is the point: icon to
  // open state, popup, icon back. rfind with position 0 is a plain starts-with test.
  for (std::size_t i = before; i < log.size(); ++i)
    if (const std::string& line = log[i]; line.rfind("Shell_NotifyIcon", 0) == 0 || line.rfind("TrackPopupMenuEx", 0) == 0)
      seen.push_back(line);
  ASSERT_EQ(seen.size(), 3u);
  // The callback is 0 while the menu is open, so the icon no longer asks for message 1324; the
  // second modify must put 1324 back or the entry would stay dead.
  EXPECT_EQ(seen[0].substr(0, seen[0].find(" icon=")),
            "Shell_NotifyIcon modify size=152 id=734 flags=3 callback=0");
  EXPECT_NE(seen[0].find(":522@16"), std::string::npos) << seen[0];
  EXPECT_EQ(seen[1], "TrackPopupMenuEx 480,614 flags=0x1A0 [Third]");
  EXPECT_NE(seen[2].find("modify size=152 id=734 flags=3 callback=1324"), std::string::npos);
  EXPECT_NE(seen[2].find(":512@16"), std::string::npos) << seen[2];
  // trayEntry counts from 1, unlike the array index 2 behind id 734.
  EXPECT_EQ(view.trayEntry, 3);
}

TEST_F(ShowRequests, AnEmptyMenuRestoresTheTrayIconAndShowsNothing) {
  CreateMenuView(view, windowPicture);
  CopyTruncated(displaySettings.trayCommands[0], kSettingsText, u"\\m\\missing.pkm");
  OnTrayNotify(view, 732, 513);
  EXPECT_TRUE(Popups().empty());
  // The icon changes state before the menu is known to be empty, so the early exit must undo it as
  // well: one modify to open, one back.
  const std::vector<std::string> modify = Log("Shell_NotifyIcon modify");
  ASSERT_EQ(modify.size(), 2u);
  EXPECT_NE(modify[1].find("callback=1324"), std::string::npos);
}

TEST_F(ShowRequests, IgnoredRequests) {
  CreateMenuView(view, windowPicture);
  // A marker value: if it survives, none of the requests got as far as choosing a menu.
  currentMenuName = u"before";
  OnTrayNotify(view, 0, 514);  // button up
  OnTrayNotify(view, 999, 513);
  OnTrayNotify(view, 735, 513);  // tray entry 4 of 3
  // This request would be valid on its own; the popup already recorded as open is what blocks it.
  view.openPopup = pl::CreatePopupMenu();
  OnTrayNotify(view, 0, 513);
  pl::DestroyMenu(view.openPopup);
  // Cleared by hand so that teardown does not meet a handle that is already destroyed.
  view.openPopup = nullptr;
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(currentMenuName, u"before");
}

TEST_F(ShowRequests, AShowRequestStartsAFreshNavigation) {
  menuBackStack = {u"a", u"b"};
  folderBase = u"\\x";
  view.folderDepth = 3;
  // Id 0 stands for no tray entry and opens the main menu.
  OnTrayNotify(view, 0, 513);
  EXPECT_TRUE(menuBackStack.empty());
  EXPECT_TRUE(folderBase.empty());
  EXPECT_EQ(view.folderDepth, 0);
  EXPECT_EQ(lastMenuName, u"\\m\\main.pkm");
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Main"}));
  std::vector<std::string> order;  // the popup runs above normal priority, then back to normal
  for (const std::string& line : Log())
    if (line.rfind("SetThreadPriority ", 0) == 0) order.push_back(line.substr(line.rfind(' ') + 1));
    else if (line.rfind("TrackPopupMenuEx ", 0) == 0) order.push_back("popup");
  EXPECT_EQ(order, (std::vector<std::string>{"2", "popup", "3"}));
}

TEST_F(ShowRequests, TapInTheLowerRightQuarterOpensTheMenuAtTheBottomRight) {
  // The tap is relative to the window, so 2,2 lands at 402,602 on the screen, past the middle
  // 240,320 on both axes. Read as a screen position it would have opened at the top left.
  fake::FindFakeWindow(mainWindow)->rect = {400, 600, 408, 608};
  OnHotSpotTap(view, {2, 2});
  EXPECT_EQ(Placements(), (std::vector<std::string>{"480,614 flags=0x1A0"}));
  EXPECT_EQ(Log("SHRecognizeGesture ").at(0),
            "SHRecognizeGesture size=20 " + Handle(mainWindow) + " 2,2 flags=1");
}

TEST_F(ShowRequests, TapAndHoldEndsTheProgramWithoutAHoldMenuAndShowsItWithOne) {
  // 1000 is GN_CONTEXTMENU, the answer SHRecognizeGesture gives for tap-and-hold. With no hold
  // menu set, the tap sends message 1358 instead of opening the main menu.
  fake::SetGestureAnswer(1000);
  OnHotSpotTap(view, {2, 2});
  EXPECT_EQ(Log("SendMessage "), (std::vector<std::string>{"SendMessage " + Handle(mainWindow) +
                                                           " 1358 0 0"}));
  EXPECT_TRUE(Popups().empty());

  CopyTruncated(displaySettings.holdMenu, kSettingsText, u"\\m\\hold.pkm");
  fake::SetGestureAnswer(1000);
  OnHotSpotTap(view, {2, 2});
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Held"}));
}

TEST_F(ShowRequests, FontsFollowSizeStyleAndClearType) {
  // No tray entries, so only the fonts matter here.
  displaySettings.trayCount = 0;
  displaySettings.menuFontSize = 9;
  displaySettings.statusFontSize = 12;
  displaySettings.fontStyle = u'B';
  displaySettings.clearType = 1;
  CopyTruncated(displaySettings.fontName, kSettingsText, u"Tahoma");
  fake::SetOsVersion(5);
  CreateMenuView(view, windowPicture);
  const std::vector<std::string> fonts = Log("CreateFont ");
  ASSERT_EQ(fonts.size(), 2u);
  // Height is points x dpi / 72: 9 x 96 / 72 = 12 for the menu font and 12 x 96 / 72 = 16 for the
  // status font. Bold reaches the menu font only; the status font keeps weight 400.
  EXPECT_NE(fonts[0].find("height=12 weight=700 italic=0 quality=5 face=Tahoma"), std::string::npos)
      << fonts[0];
  EXPECT_NE(fonts[1].find("height=16 weight=400 italic=0 quality=5 face=Tahoma"), std::string::npos)
      << fonts[1];
  DestroyMenuView(view);
  // clearType stays on, yet under OS version 3 the quality drops from 5 (ClearType) to 4
  // (antialiased).
  fake::SetOsVersion(3);
  displaySettings.fontStyle = u'I';
  SetDpi(192);
  CreateMenuView(view, windowPicture);
  // Index 2 is the first font of the second creation, after the two logged earlier; 9 x 192 / 72 =
  // 24.
  EXPECT_NE(Log("CreateFont ").at(2).find("height=24 weight=400 italic=1 quality=4"),
            std::string::npos)
      << Log("CreateFont ").at(2);
}

}  // namespace

namespace {

TEST_F(ShowRequests, TrayIconSpecsFromTheStockLibraryAFileLibraryOrTheShell) {
  WriteDeviceFile(u"\\Program Files\\pelk\\pictoset.dll", "MZ");
  WriteDeviceFile(u"\\icons\\set.dll", "MZ");
  pl::HMODULE stock = fake::ModuleOf(u"\\Program Files\\pelk\\pictoset.dll");
  pl::HMODULE set = fake::ModuleOf(u"\\icons\\set.dll");
  fake::AddIconResource(stock, 7);
  fake::AddIconResource(set, 3);
  displaySettings.trayCount = 4;
  CopyTruncated(displaySettings.trayCommands[3], kSettingsText, u"\\m\\d.pkm");
  // A spec is library?number. An empty library part means the stock library, and a library that
  // fails to load or a number 0 falls back to a shell icon.
  CopyTruncated(displaySettings.trayIcons[0], kSettingsText, u"?7");
  CopyTruncated(displaySettings.trayIcons[1], kSettingsText, u"\\icons\\missing.dll?3");
  CopyTruncated(displaySettings.trayIcons[2], kSettingsText, u"\\icons\\set.dll?3");
  CopyTruncated(displaySettings.trayIcons[3], kSettingsText, u"\\Windows\\notes.exe?0");
  CreateMenuView(view, windowPicture);
  const std::string n = std::to_string(reinterpret_cast<std::uintptr_t>(stock));
  const std::string m = std::to_string(reinterpret_cast<std::uintptr_t>(set));
  EXPECT_EQ(fake::IconName(view.trayIcons[0]), "res:" + n + ":7@16");
  EXPECT_EQ(fake::IconName(view.trayIcons[1]), "shell:\\Windows\\notes.exe")
      << "a library that does not load: the OPEN: target's shell icon";
  EXPECT_EQ(fake::IconName(view.trayIcons[2]), "res:" + m + ":3@16");
  EXPECT_EQ(fake::IconName(view.trayIcons[3]), "shell:\\Windows\\notes.exe") << "number 0";
  // Entries with an icon spec get no open-state icon, whichever source the icon came from.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(view.trayOpenIcons[i], nullptr) << i;
  EXPECT_EQ(fake::LoadedModules(), 2) << "the icon library stays loaded beside the stock library";
  DestroyMenuView(view);
  // Every load must be paired with a release once the view is gone, and the same holds for the
  // icons below.
  EXPECT_EQ(fake::LoadedModules(), 0);
  EXPECT_EQ(fake::LiveIcons(), 0);
}

}  // namespace

namespace {

TEST_F(ShowRequests, AHiddenWindowMovesOntoTheTopBarOnceWhenAReplacementBarRuns) {
  displaySettings.showInTaskbar = 0;
  displaySettings.bcColor = 0x123456;
  OnTrayNotify(view, 0, 513);
  EXPECT_TRUE(Log("SetParent ").empty()) << "no replacement bar, no move";
  pl::HWND bar = fake::AddWindow(u"HHTaskBar", u"", {0, 0, 480, 26});
  fake::AddWindow(u"WisBarAdv2_App", u"", {0, 0, 480, 26});
  // Two requests with the bar present must move the window once; hiddenWindowMoved records that it
  // has been done.
  OnTrayNotify(view, 0, 513);
  OnTrayNotify(view, 0, 513);
  EXPECT_EQ(Log("SetParent "),
            (std::vector<std::string>{"SetParent " + Handle(mainWindow) + " " + Handle(bar)}));
  EXPECT_EQ(Log("SetWindowPos ").size(), 1u);
  EXPECT_TRUE(hiddenWindowMoved);
  EXPECT_EQ(windowColourInUse, 0x123456u);
}

}  // namespace
