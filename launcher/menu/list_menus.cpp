// The call log and control panel menus.
#include "launcher/menu/list_menus.h"

#include "common/strings.h"
#include "launcher/menu/control_panel.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_text.h"
#include "platform/call_log.h"

namespace {

// The call log's texts come from outside: without brackets and marks they cannot end a value
// early or add an argument (another number to dial, a question) to the line.
const char16_t kMarks[] = u"()[]#";

std::u16string PlainText(const char16_t* text, const std::u16string& drop) {
  std::u16string out;
  for (; *text; ++text)
    if (drop.find(*text) == std::u16string::npos) out += *text;
  return out;
}

std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

bool WantsReturnItem(const char16_t* ownName) {
  return FindNoCase(lastMenuName.c_str(), ownName) != lastMenuName.c_str();
}

void AddReturnItem() { MakeReturnItem(u"..", lastMenuName); }

int BuildCallLogMenu() {
  ClearMenuItems();
  if (WantsReturnItem(u"#viewclog")) AddReturnItem();
  pl::HANDLE log = pl::OpenCallLog();
  if (!log) return int(menuItems.size());
  // Every record is made into a "#MAKECALL" line that dials its number without asking.
  pl::CALLLOGRECORD record;
  while (pl::ReadCallLogRecord(log, &record)) {
    if (!record.number[0]) continue;
    const std::u16string number = PlainText(record.number, u"()[]");
    const std::u16string name = PlainText(record.name[0] ? record.name : record.number, kMarks);
    ParseMenuLine(u"#makecall #name(" + name + u" " + PlainText(record.extra, kMarks) +
                  u") #phone(" + number + u") #ask(0)");
  }
  pl::CloseCallLog(log);
  return int(menuItems.size());
}

int BuildControlPanelMenu() {
  ClearMenuItems();
  LoadControlPanelApplets();
  for (const AppletEntry& applet : controlPanelApplets.entries) {
    if (menuItems.empty() && WantsReturnItem(u"#controlpanel")) AddReturnItem();
    std::unique_ptr<MenuItem> item = NewItem(KIND_COMMAND);
    if (!item) continue;
    item->icon = applet.smallBitmap;  // the applet list's; iconId 0 leaves it there
    item->label = applet.name;
    item->parameters = applet.file + u"," + Decimal(applet.index);
    item->target = u"\\Windows\\ctlpnl.exe";
    item->handler = menuItemHooks.launchProgram;
    item->usageFlag = 1;
    AddItem(std::move(item));
  }
  return int(menuItems.size());
}
