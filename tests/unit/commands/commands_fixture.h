// The fixture of the command handlers' tests: a fresh fake world, the launcher's state as at
// start (default settings, no language module) and the program's own string table.
#pragma once
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/strings.h"
#include "tests/unit/world_test.h"

class CommandsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Fresh();
  }

  // A fresh world again, for the next case of a table.
  static void Fresh() {
    fake::Reset();
    ResetLauncherState();
    const std::string data = PELK_TEST_DATA;
    ASSERT_GT(fake::LoadStringScript(nullptr, data.substr(0, data.rfind("/tests/unit/")) +
                                                  "/launcher/resources/strings.rc"),
              30);
  }

  // The log lines that begin with any of the prefixes, in order.
  static std::vector<std::string> LogOf(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const std::string& line : Log())
      for (const std::string& p : prefixes)
        if (line.compare(0, p.size(), p) == 0) {
          out.push_back(line);
          break;
        }
    return out;
  }
};
