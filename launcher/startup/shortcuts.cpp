// Shortcut files rewritten at every start, so that they always name the alias ":PELKMENU".
#include "launcher/startup/shortcuts.h"

#include "common/log_file.h"
#include "platform/files.h"

const ShortcutFile kShortcutFiles[2] = {
    {u"windows\\AppButtons\\pelkmenushow.lnk", u"1#:PELKMENU #DISPLAY"},
    {u"windows\\AppButtons\\pelkmenutasks.lnk", u"1#:PELKMENU #TASKS"},
};

void WriteShortcutFiles() {
  for (const ShortcutFile& file : kShortcutFiles) {
    pl::DeleteFileW(file.path);
    AppendLog(file.path, u"%s", file.text);
  }
}
