// Defaults of the settings record and the shell colour read that one of them needs.
#include "launcher/settings/display_settings.h"

#include "common/format.h"
#include "common/registry.h"
#include "platform/memory.h"
#include "platform/system.h"

namespace {

constexpr pl::COLORREF kShellColorFallback = 0x9C2400;

template <std::size_t N, std::size_t M>
constexpr void Put(char16_t (&field)[N], const char16_t (&text)[M]) {
  static_assert(M <= N, "default longer than its field");
  for (std::size_t i = 0; i < M; ++i) field[i] = text[i];
}

// Every default that needs no platform call; ResetSettings adds htColor and bcColor.
constexpr DisplaySettings MakeDefaults() {
  DisplaySettings s{};
  s.menuFontSize = 10;
  s.statusFontSize = 9;
  s.fontStyle = u'B';
  Put(s.fontName, u"Tahoma");

  s.fgColor = 0x000000;
  s.bgColor = 0xFFFFFF;
  s.slColor = 0xFFC800;
  s.htColor = 0xFFFFFF;
  s.gtColor = 0x808080;
  s.ibColor = 0xC6C6C6;
  s.spColor = kNoColor;
  s.sepLineOffset = 4;
  s.sepLineHeight = 3;
  s.hideExtensions = 1;
  s.pageBackItem = 1;

  s.windowX = 1;
  s.windowY = 1;
  s.windowW = 8;
  s.windowH = 8;
  s.windowTile = 1;
  s.windowBorder = 1;
  s.wnColor = 0x000080;
  s.showInTaskbar = 1;

  s.makeIconList = 1;
  Put(s.bitmapsName, u"glyphset");
  Put(s.ignoreTasksFile, u"ignoretasks.txt");
  Put(s.notCloseTasksFile, u"notclosetasks.txt");
  s.topCount = 10;

  s.statusX = 27;
  s.statusY = 0;
  s.statusW = 86;
  s.statusH = 8;
  s.statusBorder = 1;
  Put(s.statusTemplate, u"#IB%");
  s.mfColor = 0xC8FFFF;
  s.battGreenColor = 0x00FF00;
  s.battWhiteColor = 0xC8FFFF;
  s.battYellowColor = 0x00FFFF;
  s.battRedColor = 0x0000FF;
  s.battBgColor = 0xFF0000;

  s.ipColor = 0x000000;

  s.bcColor = kShellColorFallback;
  s.killTasks = 1;
  s.showCloseOk = 1;

  Put(s.notifySound, u"\\WINDOWS\\Infend.wav");
  Put(s.dateFormat, u"dd/MM/yyyy");
  Put(s.timeFormat, u"HH:mm");
  return s;
}

constexpr DisplaySettings kDefaults = MakeDefaults();

}  // namespace

// Constant-initialised, so the record holds its defaults before any code runs.
DisplaySettings displaySettings = kDefaults;
char16_t mainMenuName[kSettingsText] = u"pelkmenu.pkm";
char16_t settingsFileName[kSettingsText] = u"pelkmenu.pkc";

void ResetSettings() {
  displaySettings = kDefaults;
  displaySettings.htColor = pl::GetSysColor(pl::COLOR_HIGHLIGHTTEXT);
  displaySettings.bcColor = ReadShellColor(8);
}

pl::COLORREF ReadShellColor(int index) {
  char16_t name[16];
  FormatText(name, 16, u"%d", index);
  pl::DWORD size = 0;
  pl::DWORD type = 0;
  pl::BYTE* bytes = RegReadValue(pl::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Color", name,
                                 &size, &type);
  pl::COLORREF color = kShellColorFallback;
  if (bytes && type == pl::REG_BINARY && size == 4)
    color = pl::RGB(bytes[0], bytes[1], bytes[2]);
  if (bytes) pl::LocalFree(bytes);
  return color;
}
