// The favourites: "#TOP" with its return item and its thinning of dead entries, and the
// "#INSERTTOP" line.
#include "launcher/usage/favourites_menu.h"

#include "launcher/menu/menu_file.h"
#include "launcher/usage/usage_window.h"
#include "platform/fake/critical_section.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Lends the fixture's own list to the usage thread state, where the favourites code looks for it,
// so the tests can fill records directly without a usage file.
class Favourites : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    usageThreadState.list = &list;
  }
  void TearDown() override {
    // The global pointer must not outlive the member it points to. The lock check that follows
    // runs after each test, so every tested path has to release what it took.
    usageThreadState.list = nullptr;
    EXPECT_EQ(fake::HeldLocks(), 0) << "the usage lock is let go";
    MenuTest::TearDown();
  }

  // A record for a program; the file exists unless `alive` is false.
  void Program(const std::u16string& name, int count, bool alive = true) {
    const std::u16string path = u"\\Windows\\" + name + u".exe";
    // A record is dead when the file named by its #PATH is missing, so writing the file or not
    // decides which kind this is.
    if (alive) WriteDeviceFile(path.c_str(), "MZ");
    // Records are appended as given and not sorted, so a test lists them in the order it wants
    // them walked.
    list.records.push_back({u"#CMD #NAME(" + name + u") #PATH(" + path + u")", count});
  }

  std::string Remaining() const {
    std::string out;
    for (const UsageRecord& r : list.records) out += (out.empty() ? "" : "|") + fake::Utf8(r.text);
    return out;
  }

  UsageList list;
};

TEST_F(Favourites, TopShowsTheFirstLiveEntriesUpToTopCountAndDropsTheDead) {
  displaySettings.topCount = 3;
  Program(u"a", 9);
  Program(u"dead1", 8, false);
  Program(u"b", 7);
  Program(u"dead2", 6, false);
  // An alias path names no file on the device, yet the entry counts as live.
  list.records.push_back({u"#CMD #NAME(Alias) #PATH(:PELKMCFG)", 5});
  Program(u"c", 4);
  Program(u"dead3", 3, false);
  // The walk shows a, drops dead1, shows b, drops dead2 and shows Alias; that makes three, so it
  // stops before c and dead3. The result 4 includes the ".." item, and 7 - 2 = 5 records are left.
  EXPECT_EQ(BuildFavouritesMenu(), 4);
  EXPECT_EQ(Labels(), "..|a|b|Alias") << "opened from main.pkm: leads back to it";
  EXPECT_EQ(Item(0).target, u"main.pkm");
  EXPECT_EQ(Item(0).noHistory, 1);
  EXPECT_EQ(list.records.size(), 5u) << "the dead entries met on the way are removed";
  EXPECT_EQ(Remaining().find("dead1"), std::string::npos);
  EXPECT_EQ(Remaining().find("dead2"), std::string::npos);
  EXPECT_NE(Remaining().find("dead3"), std::string::npos) << "entries beyond the walk stay";
  EXPECT_EQ(Remaining(), "#CMD #NAME(a) #PATH(\\Windows\\a.exe)|"
                         "#CMD #NAME(b) #PATH(\\Windows\\b.exe)|#CMD #NAME(Alias) #PATH(:PELKMCFG)|"
                         "#CMD #NAME(c) #PATH(\\Windows\\c.exe)|"
                         "#CMD #NAME(dead3) #PATH(\\Windows\\dead3.exe)")
      << "the others keep their order";
  EXPECT_EQ(list.removed.size(), 2u) << "for the next save, which leaves them out of the file";
}

TEST_F(Favourites, TheReturnItemFollowsWhereTheMenuWasOpenedFrom) {
  // The return item is left out when the last menu's name starts with "#TOP" in any case, whatever
  // follows. In "x#top" the tag is not at the start, so ".." appears.
  struct Case {
    std::u16string lastMenu;
    bool dead;
    const char* labels;
  } cases[] = {
      {u"main.pkm", false, "..|a"},
      {u"#TOP", false, "a"},
      {u"#top something", false, "a"},
      {u"x#top", false, "..|a"},
      {u"main.pkm", true, ".."},  // the only entry was dead: ".." alone
  };
  for (const Case& c : cases) {
    list.records.clear();
    Program(c.dead ? u"gone" : u"a", 2, !c.dead);
    lastMenuName = c.lastMenu;
    BuildFavouritesMenu();
    EXPECT_EQ(Labels(), c.labels) << fake::Utf8(c.lastMenu);
  }
  list.records.clear();
  lastMenuName = u"main.pkm";
  EXPECT_EQ(BuildFavouritesMenu(), 0) << "no entries: not even \"..\"";
  usageThreadState.list = nullptr;
  EXPECT_EQ(BuildFavouritesMenu(), 0) << "no usage list: an empty menu";
}

TEST_F(Favourites, InsertTopAppendsTheLiveEntriesAndRemovesNothing) {
  displaySettings.topCount = 2;
  Program(u"dead", 9, false);
  // This entry has no #PATH, so there is no file whose absence could make it dead.
  list.records.push_back({u"#SCREENOFF #NAME(Dark)", 8});
  Program(u"a", 7);
  ParseMenuLine(u"#CMD #NAME(First) #PATH(\\x.exe)");
  ParseMenuLine(u"#INSERTTOP");
  // With topCount 2 the dead entry uses the first place and Dark the second, so a is not reached
  // although it is live. The #TOP menu differs: there a dead entry uses no place.
  EXPECT_EQ(Labels(), "First|Dark") << "the dead entry takes a place of the two, unshown";
  EXPECT_EQ(list.records.size(), 3u);
}

TEST_F(Favourites, AnEntryThatIsItselfAnInsertLineDoesNotRecurse) {
  // Expanding this record would parse an insert line again, which would read the same record again
  // without end. It is passed over and the entries after it still appear.
  list.records.push_back({u"#INSERTTOP", 5});
  Program(u"a", 4);
  EXPECT_EQ(ParseMenuLine(u"#INSERTTOP"), 1);
  EXPECT_EQ(Labels(), "a");
  lastMenuName = u"#TOP";
  BuildFavouritesMenu();
  EXPECT_EQ(Labels(), "a");
}

}  // namespace
