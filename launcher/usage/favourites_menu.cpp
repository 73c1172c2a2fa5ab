// The entries are read (and, for "#TOP", thinned out) under the usage lock, then parsed back
// into items once the lock is released.
#include "launcher/usage/favourites_menu.h"

#include <string>
#include <vector>

#include "common/files.h"
#include "common/strings.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menu/list_menus.h"
#include "launcher/settings/display_settings.h"
#include "launcher/usage/usage_window.h"

namespace {

std::u16string PathOf(const UsageRecord& r) {
  char16_t path[kMenuText];
  GetBracketed(u"PATH", r.text.c_str(), path, kMenuText, u'(', u')');
  return path;
}

// A program that is not there any more; entries without a path and shell aliases stay.
bool NamesMissingProgram(const UsageRecord& r) {
  const std::u16string path = PathOf(r);
  return !path.empty() && path[0] != u':' && GetPathKind(path.c_str()) != PATH_FILE;
}

std::size_t TopCount() {
  return displaySettings.topCount > 0 ? std::size_t(displaySettings.topCount) : 0;
}

bool inserting = false;  // an entry that is itself "#INSERTTOP" inserts nothing

}  // namespace

int BuildFavouritesMenu() {
  ClearMenuItems();
  NeedUsageList();
  std::vector<std::u16string> lines;
  bool walked = false;  // at least one entry was handled, kept or removed
  {
    UsageLock hold;
    if (!usageThreadState.list) return 0;
    // The dead entries among the first live ones go in one pass; the usage list's next save
    // drops them from the file too.
    std::vector<UsageRecord>& records = usageThreadState.list->records;
    std::size_t kept = 0, i = 0;
    for (; i < records.size() && lines.size() < TopCount(); ++i) {
      walked = true;
      if (NamesMissingProgram(records[i])) {
        usageThreadState.list->removed.push_back(records[i].text);
        continue;
      }
      lines.push_back(records[i].text);
      if (kept != i) records[kept] = std::move(records[i]);
      ++kept;
    }
    records.erase(std::move(records.begin() + std::ptrdiff_t(i), records.end(),
                            records.begin() + std::ptrdiff_t(kept)),
                  records.end());
  }
  if (walked && WantsReturnItem(u"#top")) AddReturnItem();
  inserting = true;
  for (const std::u16string& line : lines) ParseMenuLine(line);
  inserting = false;
  return int(menuItems.size());
}

int InsertFavourites() {
  if (inserting) return int(menuItems.size());
  NeedUsageList();
  std::vector<std::u16string> lines;
  {
    UsageLock hold;
    if (!usageThreadState.list) return int(menuItems.size());
    const std::vector<UsageRecord>& records = usageThreadState.list->records;
    for (std::size_t i = 0; i < records.size() && i < TopCount(); ++i)
      if (!NamesMissingProgram(records[i])) lines.push_back(records[i].text);
  }
  inserting = true;
  for (const std::u16string& line : lines) ParseMenuLine(line);
  inserting = false;
  return int(menuItems.size());
}
