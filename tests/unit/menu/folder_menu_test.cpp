// Folder menus and inserted folders over a small fixture tree: order, "..", "icon.lnk",
// command texts, skipIcons, empty and unlistable folders.
#include <gtest/gtest.h>

#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_file.h"
#include "platform/fake/files.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Checks the menus made from a folder's listing, either as a whole menu by BuildFolderMenu or
// added to the current one by InsertFolder and the "#INSERTFLD" line. SetUp makes \Docs with names
// chosen to tell the sorting rules apart, and the tests read the resulting global menuItems
// through Item and Labels. What ".." leads to depends on folderBase; the main.pkm expected as its
// target is the lastMenuName set by the base fixture.
class FolderMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    fake::MakeFolder(u"\\Docs\\zeta");
    fake::MakeFolder(u"\\Docs\\Alpha");
    // "_" lies between the upper-case and lower-case letters, so its place shows which case the
    // sort compares in. The names are put in unsorted, so listing order cannot pass for sorted
    // order.
    for (const char16_t* file : {u"\\Docs\\b.txt", u"\\Docs\\A.exe", u"\\Docs\\_x.txt",
                                 u"\\Docs\\!bang.txt", u"\\Docs\\icon.lnk"})
      fake::PutFile(file, "data");
  }
};

TEST_F(FolderMenuTest, FolderMenuListsReturnFoldersThenFilesByUpperCasedLabel) {
  // Seven is "..", two folders and four files; icon.lnk is left out here.
  EXPECT_EQ(BuildFolderMenu(u"\\Docs"), 7);
  // "!" sorts before "." by label, yet ".." leads; "_" sorts after letters when upper-cased.
  EXPECT_EQ(Labels(), "..|Alpha|zeta|!bang|A|b|_x");

  const MenuItem& back = Item(0);
  EXPECT_EQ(back.kind, KIND_SUBMENU);
  EXPECT_EQ(back.target, u"main.pkm");
  EXPECT_EQ(back.noHistory, 1);

  const MenuItem& zeta = Item(2);
  EXPECT_EQ(zeta.kind, KIND_FOLDER);
  EXPECT_EQ(zeta.target, u"\\Docs\\zeta");
  EXPECT_EQ(zeta.iconId, 118u);

  const MenuItem& a = Item(4);
  EXPECT_EQ(a.kind, KIND_PROGRAM);
  EXPECT_EQ(a.target, u"\\Docs\\A.exe");
  EXPECT_EQ(a.parameters, u"");
  EXPECT_EQ(a.commandText, u"#CMD #NAME(A) #PATH(\\Docs\\A.exe)");
  EXPECT_EQ(a.usageFlag, 1);
}

TEST_F(FolderMenuTest, CommandTextOfAFolderMenuItemRebuildsTheSameItem) {
  BuildFolderMenu(u"\\Docs");
  // A copy, because ClearMenuItems destroys the item that holds the text.
  const std::u16string text = Item(5).commandText;
  ClearMenuItems();
  ParseMenuLine(text);
  EXPECT_EQ(Item(0).label, u"b");
  EXPECT_EQ(Item(0).target, u"\\Docs\\b.txt");
}

TEST_F(FolderMenuTest, InsertedFolderShowsIconLnkAndSortsByLowerCasedName) {
  ParseMenuLine(u"#SEPARATOR");
  // Eight is the separator already there, two folders and five files. An inserted part gets no
  // ".." of its own.
  EXPECT_EQ(ParseMenuLine(u"#INSERTFLD #PATH(\\Docs)"), 8);
  // The empty first label is the separator. Lower-cased, "_" (0x5F) comes before "a" (0x61), so _x
  // now stands ahead of A.
  EXPECT_EQ(Labels(), "|Alpha|zeta|!bang|_x|A|b|icon");
  EXPECT_EQ(Item(1).kind, KIND_FOLDER);
  EXPECT_EQ(Item(1).target, u"\\Docs\\Alpha");
  const MenuItem& icon = Item(7);
  EXPECT_EQ(icon.kind, KIND_PROGRAM);
  EXPECT_EQ(icon.target, u"\\Docs\\icon.lnk");
  EXPECT_EQ(icon.commandText, u"");
}

TEST_F(FolderMenuTest, OnlyTheExactNameIconLnkIsHidden) {
  fake::PutFile(u"\\Other\\Icon.lnk", "");
  BuildFolderMenu(u"\\Other");
  EXPECT_EQ(Labels(), "..|Icon");
}

TEST_F(FolderMenuTest, ExtensionsStayWhenFileTypesAreShown) {
  displaySettings.hideExtensions = 0;
  BuildFolderMenu(u"\\Docs");
  EXPECT_EQ(Labels(), "..|Alpha|zeta|!bang.txt|A.exe|b.txt|_x.txt");
  // The name in the command text follows the label, extension included.
  EXPECT_EQ(Item(4).commandText, u"#CMD #NAME(A.exe) #PATH(\\Docs\\A.exe)");
}

TEST_F(FolderMenuTest, DotDotClimbsUntilTheFolderBase) {
  struct DotDotCase {
    const char16_t* base;
    const char16_t* folder;
    ItemKind kind;
    const char16_t* target;
  };
  // In these rows ".." opens the parent folder unless the parent is the base itself. With base
  // "\", \Docs\zeta has the parent \Docs and climbs to it, while \Docs has the parent "\" and
  // returns to the menu file.
  const DotDotCase cases[] = {
      {u"", u"\\Docs", KIND_SUBMENU, u"main.pkm"},
      {u"\\", u"\\Docs", KIND_SUBMENU, u"main.pkm"},
      {u"\\", u"\\Docs\\zeta", KIND_FOLDER, u"\\Docs"},
      {u"\\docs", u"\\Docs\\zeta", KIND_SUBMENU, u"main.pkm"},  // compared without case
      {u"\\Docs", u"\\Docs\\zeta\\deep", KIND_FOLDER, u"\\Docs\\zeta"},
  };
  fake::MakeFolder(u"\\Docs\\zeta\\deep");
  for (const DotDotCase& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.folder));
    folderBase = c.base;
    BuildFolderMenu(c.folder);
    ASSERT_FALSE(menuItems.empty());
    EXPECT_EQ(Item(0).label, u"..");
    EXPECT_EQ(Item(0).kind, c.kind);
    EXPECT_EQ(Item(0).target, c.target);
    // The step back to the menu file carries noHistory; a climb to a parent folder does not.
    EXPECT_EQ(Item(0).noHistory, c.kind == KIND_SUBMENU ? 1 : 0);
  }
}

TEST_F(FolderMenuTest, SkipIconsBracketsFolderItemsButNotTheReturnItem) {
  displaySettings.skipIcons = 1;
  BuildFolderMenu(u"\\Docs");
  EXPECT_EQ(Labels(), "..|[Alpha]|[zeta]|!bang|A|b|_x");
  // With this base ".." in \Docs\zeta is a folder item for \Docs, so it gets brackets like other
  // folders.
  folderBase = u"\\";
  BuildFolderMenu(u"\\Docs\\zeta");
  EXPECT_EQ(Labels(), "[..]");
}

TEST_F(FolderMenuTest, EmptyAndUnlistableFoldersLeaveOnlyDotDot) {
  fake::MakeFolder(u"\\Empty");
  EXPECT_EQ(BuildFolderMenu(u"\\Empty"), 1);
  EXPECT_EQ(Labels(), "..");
  // Zero tells a failed listing from an empty folder, which gives 1, although ".." is in the menu
  // both times.
  EXPECT_EQ(BuildFolderMenu(u"\\Missing"), 0);
  EXPECT_EQ(Labels(), "..");
  EXPECT_EQ(BuildFolderMenu(u"\\Docs\\b.txt"), 0);
  EXPECT_EQ(Labels(), "..");
}

TEST_F(FolderMenuTest, InsertingAnUnlistableFolderChangesNothing) {
  ParseMenuLine(u"#CMD #PATH(keep.exe)");
  // The result is the length of the whole menu, so the item already there still counts as 1.
  EXPECT_EQ(InsertFolder(u"\\Missing"), 1);
  EXPECT_EQ(Labels(), "keep");
}

TEST_F(FolderMenuTest, TheRootFolderGetsOneBackslash) {
  fake::PutFile(u"\\top.txt", "");
  // The root already ends in a backslash; joining with another would give two before each name.
  BuildFolderMenu(u"\\");
  ASSERT_GE(menuItems.size(), 2u);
  EXPECT_EQ(Item(1).target, u"\\Docs");
  EXPECT_EQ(Item(menuItems.size() - 1).target, u"\\top.txt");
}

// Every opening lists the folder afresh, and once: folders and files come from the same listing.
TEST_F(FolderMenuTest, EachOpeningListsTheFolderOnce) {
  // The counter is compared with its value here, so listings made earlier do not matter.
  const int before = fake::ListingsStarted();
  BuildFolderMenu(u"\\Docs");
  EXPECT_EQ(fake::ListingsStarted(), before + 1);
  InsertFolder(u"\\Docs");
  EXPECT_EQ(fake::ListingsStarted(), before + 2);
  BuildFolderMenu(u"\\Docs");
  EXPECT_EQ(fake::ListingsStarted(), before + 3);
}

}  // namespace
