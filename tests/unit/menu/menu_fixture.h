// Fixture of the menu model tests: a fresh world, default settings, an empty menu and fresh
// navigation state, the program's string table, and short ways to read the items made.
#pragma once
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/strings.h"
#include "platform/fake/world.h"
#include "tests/unit/world_test.h"

class MenuTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    lastMenuName = u"main.pkm";
    fake::LoadStringScript(nullptr, SourceRoot() + "/launcher/resources/strings.rc");
  }
  void TearDown() override { ClearMenuItems(); }

  // The checkout, from the test data folder "<root>/tests/unit/menu/data".
  static std::string SourceRoot() {
    const std::string data = PELK_TEST_DATA;
    return data.substr(0, data.rfind("/tests/unit/"));
  }

  static const MenuItem& Item(std::size_t index) { return *menuItems.at(index); }

  // The labels of menuItems in order, joined with "|".
  static std::string Labels() {
    std::string out;
    for (std::size_t i = 0; i < menuItems.size(); ++i)
      out += (i ? "|" : "") + fake::Utf8(menuItems[i]->label);
    return out;
  }
};
