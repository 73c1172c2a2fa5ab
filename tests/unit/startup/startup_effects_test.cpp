// What a start leaves behind and what it reads: shortcut files, screen values, the start-up
// delay, resource modules, task lists, and the restart through the shell.
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/menu/icon_cache.h"
#include "launcher/tasks/task_tests.h"
#include "launcher/usage/usage_window.h"
#include "platform/fake/files.h"
#include "platform/fake/handles.h"
#include "platform/fake/modules.h"
#include "platform/fake/registry.h"
#include "platform/fake/resources.h"
#include "platform/fake/shell.h"
#include "platform/fake/shell_folders.h"
#include "platform/fake/sync.h"
#include "platform/fake/system.h"
#include "tests/unit/startup/startup_fixture.h"

namespace {
const char16_t kSettings[] = u"\\Program Files\\pelk\\pelkmenu.pkc";
}  // namespace

TEST_F(StartupTest, ShortcutFilesHoldExactlyTheirText) {
  WriteDeviceFile(u"\\windows\\AppButtons\\pelkmenushow.lnk", "old text that is longer\r\n");
  EXPECT_EQ(Run(u"#register"), 0);
  EXPECT_EQ(ReadDeviceFile(u"\\windows\\AppButtons\\pelkmenushow.lnk"), "1#:PELKMENU #DISPLAY");
  EXPECT_EQ(ReadDeviceFile(u"\\windows\\AppButtons\\pelkmenutasks.lnk"), "1#:PELKMENU #TASKS");
}

// "#register" deploys with force: an up-to-date watcher is written again and registered again.
TEST_F(StartupTest, RegisterWritesTheWatcherAgainAndRegistersIt) {
  fake::SetSpecialFolder(36, u"\\Windows");
  fake::MakeFolder(u"\\Windows");
  fake::SetResource(u"BIN", u"PELKSW", "MZ embedded");
  WriteDeviceFile(u"\\Windows\\pelksw.exe", "MZ installed");
  fake::SetProcessExitCode(u"\\Windows\\pelksw.exe", 9);

  EXPECT_EQ(Run(u"#REGISTER"), 0);

  EXPECT_EQ(ReadDeviceFile(u"\\Windows\\pelksw.exe"), "MZ embedded");
  auto starts = Log("CreateProcess");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[0].find("\"#version\""), std::string::npos) << starts[0];
  EXPECT_NE(starts[1].find("\"#register\""), std::string::npos) << starts[1];
}

TEST_F(StartupTest, ScreenValuesWithAndWithoutTopBar) {
  fake::SetScreen(240, 320, 96, 96);
  Run(u"#DISPLAY");
  EXPECT_EQ(fake::RegistryDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"sbsize"), 28u);
  EXPECT_EQ(fake::RegistryDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"sws"), 240u);
  EXPECT_EQ(fake::RegistryDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"shs"), 320u);

  fake::Reset();
  AddTopBar(52);
  Run(u"#DISPLAY");
  EXPECT_EQ(fake::RegistryDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"sbsize"), 52u);
}

// The delay of the settings applies only to a resident start with the device, before the
// main window is made.
TEST_F(StartupTest, StartDelayOnlyForResidentStartWithTheDevice) {
  struct Case {
    const char16_t* commandLine;
    bool sleeps;
  };
  const Case cases[] = {{u"#STARTUP", true},   {u"", false},       {u"#STARTUP #DISPLAY", false},
                        {u"#STARTUP #TASKS", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine));
    fake::Reset();
    WriteDeviceFile(kSettings, "#DELAY 1500\r\n");
    Run(c.commandLine);
    auto lines = Effects({"Sleep 1500", "CreateWindow"});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.size(), c.sleeps ? 2u : 1u);
    EXPECT_EQ(lines.front().rfind("Sleep", 0) == 0, c.sleeps);
  }
}

// The ".mui" file and the image library of the screen's dpi are loaded when they exist and
// freed with the window; otherwise the program itself serves.
TEST_F(StartupTest, ResourceModulesBesideTheProgram) {
  fake::SetScreen(480, 640, 192, 192);
  WriteDeviceFile(kSettings, "#LANGUAGE 419\r\n");
  WriteDeviceFile(u"\\Program Files\\pelk\\pelkmenu.exe.0419.mui", "MZ");
  WriteDeviceFile(u"\\Program Files\\pelk\\glyphset.192.dll", "MZ");
  pl::HMODULE mui = fake::ModuleOf(u"\\Program Files\\pelk\\pelkmenu.exe.0419.mui");
  pl::HMODULE images = fake::ModuleOf(u"\\Program Files\\pelk\\glyphset.192.dll");
  pl::HMODULE seenLanguage = nullptr, seenImages = nullptr;
  fake::OnIdle([&] {
    seenLanguage = languageModule;
    seenImages = imageModule;
    pl::PostMessageW(mainWindow, MSG_QUIT, 0, 0);
    fake::OnIdle(nullptr);
  });

  Run(u"");

  EXPECT_EQ(seenLanguage, mui);
  EXPECT_EQ(seenImages, images);
  EXPECT_EQ(fake::LoadedModules(), 0);

  fake::Reset();
  WriteDeviceFile(kSettings, "#LANGUAGE 419\r\n");
  EndLoopWith(MSG_QUIT);
  Run(u"");
  EXPECT_TRUE(Log("LoadLibraryEx").empty());
}

TEST_F(StartupTest, TaskListsFromTheProgramFolder) {
  WriteDeviceFile(u"\\Program Files\\pelk\\ignoretasks.txt", "; comment\r\nCalendar\r\n\r\nTasks\r\n");
  Run(u"#DISPLAY");
  ASSERT_EQ(ignoreTasks.count, 2u);
  EXPECT_EQ(std::u16string(ignoreTasks.At(0)), u"calendar");
  EXPECT_EQ(keepOpenTasks.count, 0u);
}

// A resident run hands the menus opened directly to the icon cache, in order, and
// starts its builder; a display run, a tasks run and "#SKIPICONS" do not.
TEST_F(StartupTest, IconCacheRootsAndWhenItIsBuilt) {
  struct Case {
    const char16_t* commandLine;
    const char* settings;
    std::vector<std::u16string> roots;
  } cases[] = {
      {u"", "#THMENU hold.pkm\r\n#TRAY a.pkm\r\n#TRAY #CMD(#TASKS)\r\n",
       {u"pelkmenu.pkm", u"", u"hold.pkm", u"", u"a.pkm", u"#TASKS"}},
      {u"", "#SKIPICONS\r\n", {}},
      {u"#DISPLAY", "", {}},
      {u"#TASKS", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine) + " " + c.settings);
    fake::Reset();
    WriteDeviceFile(u"\\Program Files\\pelk\\pelkmenu.pkc", c.settings);
    EndLoopWith(MSG_QUIT);
    Run(c.commandLine);
    EXPECT_EQ(iconCache.menuNames, c.roots);
    EXPECT_EQ(Log("ResumeThread").size(), c.roots.empty() ? 0u : 1u);
    fake::RunThreads();  // the builder (and the usage thread) end; the cache can be emptied
    ClearIconCache();
  }
}

// Message 1357 ends the program and starts it again through the alias, after the instance
// event is gone, with "#STARTUP" turned into "#RESTART".
TEST_F(StartupTest, RestartThroughTheAlias) {
  struct Case {
    const char16_t* commandLine;
    const char* parameters;
  };
  const Case cases[] = {
      {u"", "#RESTART"},
      {u"#STARTUP #menu(a.pkm)", "#RESTART #menu(a.pkm)"},
      {u"#menu(b.pkm)", "#menu(b.pkm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine));
    fake::Reset();
    EndLoopWith(MSG_RESTART);
    EXPECT_EQ(Run(c.commandLine), 0);
    auto lines = Effects({"CloseHandle 4096", "ShellExecuteEx"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "CloseHandle 4096");
    EXPECT_EQ(lines[1], std::string("ShellExecuteEx size=60 mask=0x440 file=:PELKMENU params=") +
                            c.parameters + " show=0");
    // The new instance's process handle (the first one given out, 0x60000) is closed at once.
    EXPECT_EQ(Log("CloseHandle").back(), "CloseHandle 393216");
    EXPECT_EQ(fake::OpenKernelHandles(), std::vector<pl::HANDLE>{usageThreadState.startEvent})
        << "only the usage thread's event, which that thread (never run here) closes";
  }
  fake::Reset();
  EndLoopWith(MSG_QUIT);
  Run(u"");
  EXPECT_TRUE(Log("ShellExecuteEx").empty());
}
