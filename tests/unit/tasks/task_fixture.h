// Shared set-up of the task tests: a fresh world with the default settings, the program's own
// string table, empty task lists, and windows of other programs added bottom first.
#pragma once
#include <string>
#include <vector>

#include "common/string_list.h"
#include "launcher/menu/menu_item.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/process.h"
#include "platform/fake/strings.h"
#include "platform/fake/window.h"
#include "platform/window.h"
#include "tests/unit/world_test.h"

class TaskTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetLauncherState();
    lastMenuName = u"pelkmenu.pkm";
    const std::string data = PELK_TEST_DATA;
    const std::string strings =
        data.substr(0, data.rfind("/tests/unit/")) + "/launcher/resources/strings.rc";
    ASSERT_GT(fake::LoadStringScript(nullptr, strings), 30);
  }

  void TearDown() override { ResetLauncherState(); }

  // A visible window of another program, now the topmost one.
  static pl::HWND Window(const std::u16string& className, const std::u16string& title,
                         pl::DWORD processId = 2) {
    return fake::AddWindow(className, title, {0, 26, 480, 640}, processId);
  }

  // A task of its own process (id, program file) that closes on WM_CLOSE once its messages run.
  static pl::HWND ClosingTask(const std::u16string& title, pl::DWORD processId) {
    pl::HWND w = Window(u"App", title, processId);
    fake::FindFakeWindow(w)->proc = pl::DefWindowProcW;
    fake::AddProcess(processId, title + u".exe");
    return w;
  }

  // A task of its own process that ignores WM_CLOSE.
  static pl::HWND StubbornTask(const std::u16string& title, pl::DWORD processId,
                               const std::u16string& program = u"") {
    pl::HWND w = Window(u"App", title, processId);
    fake::AddProcess(processId, program.empty() ? title + u".exe" : program);
    return w;
  }

  static void SetList(StringList& list, std::vector<std::u16string> lines) {
    list.Clear();
    for (auto& line : lines) list.AddCopy(line.c_str());
  }
};
