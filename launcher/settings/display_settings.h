// The one process-wide record of everything the settings file can set, with its defaults,
// and the two names that live beside it (main menu, settings file).
#pragma once
#include <cstdint>

#include "platform/types.h"

constexpr int kSettingsText = 260;     // capacity of every string field, terminator included
constexpr int kSettingsPicture = 80;   // capacity of dateFormat / timeFormat
constexpr int kTrayEntries = 8;        // tray entries held at most
constexpr pl::COLORREF kNoColor = 0xFFFFFFFF;  // spColor -1: separators take fgColor

// Flags are 32-bit (1 on, 0 off); colours are 0x00BBGGRR; positions and sizes are in 96-dpi
// units (scaled with ScaleToDpi when placed). A plain value: no pointers, no ownership.
struct DisplaySettings {
  // Fonts.
  std::int32_t menuFontSize;
  std::int32_t statusFontSize;
  char16_t fontStyle;  // 'B' bold, 'I' italic, 'N' normal
  char16_t fontName[kSettingsText];
  std::int32_t clearType;

  // Menu colours and layout.
  pl::COLORREF fgColor;
  pl::COLORREF bgColor;
  pl::COLORREF slColor;
  pl::COLORREF htColor;
  pl::COLORREF gtColor;
  pl::COLORREF ibColor;
  pl::COLORREF spColor;  // kNoColor: use fgColor (see SeparatorColor)
  std::int32_t sepLineOffset;
  std::int32_t sepLineHeight;
  std::int32_t hideExtensions;
  std::int32_t skipIcons;
  std::int32_t noIconBackground;
  std::int32_t noGetIcons;
  std::int32_t fixedWidth;
  std::int32_t scrollMenus;
  std::int32_t pageBackItem;
  std::int32_t popupCorner;  // 0 left-top, 1 left-bottom, 2 right-bottom, 3 right-top
  std::int32_t cornerForAll;
  char16_t backgroundImage[kSettingsText];
  std::int32_t stretchSmallBitmap;
  char16_t holdMenu[kSettingsText];

  // Main window on the top bar and tray icons.
  std::int32_t windowX, windowY, windowW, windowH;
  std::int32_t windowFromRight, windowFromBottom;
  char16_t windowBitmap[kSettingsText];
  std::int32_t windowTile;
  std::int32_t windowBorder;
  pl::COLORREF wnColor;
  std::int32_t showInTaskbar;
  std::int32_t trayMode;
  char16_t trayCommands[kTrayEntries][kSettingsText];
  char16_t trayIcons[kTrayEntries][kSettingsText];
  std::int32_t trayCount;

  // Start-up and modes.
  std::uint8_t displayMode;
  std::int32_t displayOnly;
  std::int32_t tasksMode;
  std::int32_t closeTasksMode;
  std::int32_t makeIconList;
  std::int32_t startDelay;  // milliseconds
  std::int32_t languageId;
  char16_t bitmapsName[kSettingsText];
  char16_t ignoreTasksFile[kSettingsText];
  char16_t notCloseTasksFile[kSettingsText];
  char16_t profileName[kSettingsText];
  std::int32_t topCount;

  // Status window.
  std::int32_t statusOn;
  std::int32_t statusStyle;  // 0 digital, 1 bar, 2 vertical bar
  std::int32_t statusX, statusY, statusW, statusH;
  std::int32_t statusFromRight, statusFromBottom;
  std::int32_t statusBorder;
  char16_t statusMenu[kSettingsText];
  char16_t statusHoldMenu[kSettingsText];
  char16_t statusTemplate[kSettingsText];
  std::int32_t statusInterval;  // seconds; 0 = no timed refresh
  pl::COLORREF mfColor;
  pl::COLORREF battGreenColor;
  pl::COLORREF battWhiteColor;
  pl::COLORREF battYellowColor;
  pl::COLORREF battRedColor;
  pl::COLORREF battBgColor;

  // Task icons panel.
  std::int32_t iconsPanelOn;
  std::int32_t iconsPanelX, iconsPanelY, iconsPanelW, iconsPanelH;
  std::int32_t iconsPanelFromRight, iconsPanelFromBottom;
  std::int32_t iconsPanelBorder;
  pl::COLORREF ipColor;

  // Close button and task closing.
  std::int32_t closeButtonOn;
  std::int32_t closeTransparent;
  char16_t closeHoldMenu[kSettingsText];
  char16_t closeSkin[kSettingsText];
  pl::COLORREF bcColor;
  std::int32_t killTasks;
  std::int32_t showCloseOk;
  std::int32_t okModeOs;
  std::int32_t minimiseTasks;

  // Screen capture and text macros.
  char16_t screenShotPath[kSettingsText];
  std::int32_t screenShotDelay;
  char16_t notifySound[kSettingsText];
  char16_t dateFormat[kSettingsPicture];
  char16_t timeFormat[kSettingsPicture];
};

extern DisplaySettings displaySettings;
// Beside the record, set by start-up and the command line; ResetSettings leaves them alone.
extern char16_t mainMenuName[kSettingsText];      // starts as "pelkmenu.pkm"
extern char16_t settingsFileName[kSettingsText];  // starts as "pelkmenu.pkc"

// Gives every field of displaySettings its default (profileName included). Asks the platform
// for htColor (system highlighted-text colour) and bcColor (ReadShellColor(8)).
void ResetSettings();

// Shell colour `index` from the machine key "SOFTWARE\Microsoft\Color": a raw-bytes value
// exactly 4 bytes long, read as red, green, blue; otherwise 0x9C2400.
pl::COLORREF ReadShellColor(int index);

// The colour separator lines are drawn in: spColor, unless it is kNoColor.
inline pl::COLORREF SeparatorColor(const DisplaySettings& s) {
  return s.spColor == kNoColor ? s.fgColor : s.spColor;
}
