// The icon cache: what a build collects from its root menus, how it follows sub-menu files and
// folders without looping, and how lookups match paths.
#include "launcher/menu/icon_cache.h"

#include "platform/fake/draw.h"
#include "platform/fake/sync.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Checks the icon cache from its roots to its lookups. AddCacheRoot names the menus to start from,
// BuildIconCache or the builder thread collects the icons those menus lead to, and
// LookupCachedIcon then finds them by path. The cache is the global iconCache, so roots must be
// added before a build and TearDown empties it for the next test.
class IconCacheTest : public MenuTest {
 protected:
  void TearDown() override {
    ClearIconCache();
    MenuTest::TearDown();
  }
  // A program file with a shell icon.
  static void Program(const char16_t* path) {
    WriteDeviceFile(path, "MZ");
    fake::AddShellIcon(path);
  }
  static std::string Menu(const char16_t* name, const std::string& lines) {
    WriteDeviceFile((std::u16string(u"\\Program Files\\pelk\\") + name).c_str(), lines);
    return lines;
  }
  static std::string Cached(const char16_t* path) {
    return fake::IconName(LookupCachedIcon(path));
  }
};

TEST_F(IconCacheTest, RootsAndTheirSubMenuFilesAndFoldersAreCachedOnce) {
  Program(u"\\Windows\\calc.exe");
  Program(u"\\Windows\\notes.exe");
  Program(u"\\Windows\\word.exe");
  Program(u"\\Docs\\a.txt");
  fake::AddShellIcon(u"\\Docs");
  Program(u"\\Docs\\Sub\\b.txt");
  fake::AddShellIcon(u"\\Docs\\Sub");
  // gone.exe has neither a file nor an icon and must not be counted. The indented line names a
  // real program, so its absence from the cache shows that the line was skipped.
  Menu(u"main.pkm", "#CMD #NAME(Calc) #PATH(\\Windows\\calc.exe)\r\n"
                    "#CMD #NAME(Gone) #PATH(\\Windows\\gone.exe)\r\n"
                    "#CFG #NAME(One) #PATH(one.pkm)\r\n"
                    "  #CMD #PATH(\\Windows\\word.exe)\r\n"
                    "#FLD #NAME(Docs) #PATH(\\Docs)\r\n");
  Menu(u"one.pkm", "#cfg #PATH(two.pkm)\r\n");
  // The second line leads back to one.pkm and closes a loop; a build that did not remember visited
  // files would not end.
  Menu(u"two.pkm", "#cmd #PATH(\\Windows\\notes.exe)\r\n#CFG #PATH(one.pkm)\r\n");
  AddCacheRoot(u"main.pkm");
  // An empty name and a built-in menu's name are no files to read, and they add nothing to the
  // five icons counted below.
  AddCacheRoot(u"");
  AddCacheRoot(u"#TASKS");

  EXPECT_EQ(LookupCachedIcon(u"\\Windows\\calc.exe"), nullptr) << "nothing before the build";
  EXPECT_EQ(BuildIconCache(), 0u);
  EXPECT_EQ(Cached(u"\\Windows\\calc.exe"), "shell:\\Windows\\calc.exe");
  EXPECT_EQ(Cached(u"\\WINDOWS\\Notes.EXE"), "shell:\\Windows\\notes.exe")
      << "found through the two sub-menu files, and without regard to case";
  EXPECT_EQ(Cached(u"\\Docs\\Sub\\b.txt"), "shell:\\Docs\\Sub\\b.txt") << "folders to any depth";
  EXPECT_EQ(Cached(u"\\Docs\\Sub"), "shell:\\Docs\\Sub");
  EXPECT_EQ(Cached(u"\\Windows\\word.exe"), "") << "a line not starting with '#' is not read";
  EXPECT_EQ(iconCache.readyCount, 5) << "calc, notes, a.txt, Sub, b.txt: the loop ends";
  EXPECT_EQ(iconCache.ready, 5);

  ClearIconCache();
  EXPECT_EQ(fake::LiveIcons(), 0) << "the cache destroys its icons";
}

TEST_F(IconCacheTest, TheBuilderRunsAtTheLowestPriorityAndPublishesLast) {
  Program(u"\\Windows\\calc.exe");
  Menu(u"main.pkm", "#CMD #PATH(\\Windows\\calc.exe)\r\n");
  AddCacheRoot(u"main.pkm");
  // The fake thread does not run until RunThreads, so the state between start and finish can be
  // examined.
  StartIconCacheBuilder();
  const std::vector<std::string> start = Log();
  ASSERT_GE(start.size(), 4u);
  EXPECT_EQ(start[0].rfind("CreateThread ", 0), 0u);
  // "CreateThread " has 13 characters; what follows is the handle that the next three calls must
  // name.
  const std::string thread = start[0].substr(13);
  // The priority is set before the thread is resumed, so no part of the build runs at another
  // priority. Closing the handle does not end the thread.
  EXPECT_EQ(std::vector<std::string>(start.begin() + 1, start.begin() + 4),
            (std::vector<std::string>{"SetThreadPriority " + thread + " 5",
                                      "ResumeThread " + thread, "CloseHandle " + thread}));
  EXPECT_EQ(LookupCachedIcon(u"\\Windows\\calc.exe"), nullptr);
  ClearIconCache();
  EXPECT_EQ(iconCache.menuNames.size(), 1u) << "a build still running keeps its lists";
  // The build finishes although the cache was cleared while it was pending, because its root was
  // kept.
  fake::RunThreads();
  EXPECT_NE(LookupCachedIcon(u"\\windows\\calc.exe"), nullptr);
}

}  // namespace
