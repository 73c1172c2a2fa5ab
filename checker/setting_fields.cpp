// The settings fields by name, and their values as text.
#include "checker/setting_fields.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/format.h"
#include "common/strings.h"

// Returns a copy, so a state taken before a settings line is read stays as it was while the line
// changes the globals. Both parts are filled here because the display record and the menu name are
// separate globals.
SettingsState CurrentSettings() {
  // Nothing may be left out below: FieldValue reads this record byte by byte through the offsets
  // in the table, including the menu name, which is no part of DisplaySettings.
  SettingsState state;
  state.display = displaySettings;
  // Cut to kSettingsText characters, the same capacity that FieldValue assumes for a kText row.
  CopyTruncated(state.mainMenu, kSettingsText, mainMenuName);
  return state;
}

// Builds the list on the first call and hands out the same vector from then on, so references to
// its rows stay good as long as the static lives. The order of the steps matters: fixed rows
// first, then the two rows for each tray entry, and last the sole flag, which can only be worked
// out over the full list.
const std::vector<SettingField>& SettingFields() {
  // The lambda is called at once, which lets the list be filled in steps and still end up const.
  // The language runs the initialiser of such a static a single time, even if several threads
  // arrive together.
  static const std::vector<SettingField> fields = [] {
    // A row gives name, keyword, offset and kind; adds and sole are left at their default false
    // and set further down. The kind must fit the member's real type, because FieldValue copies as
    // many bytes as the kind implies: four for kNumber, one for kByte, a whole text array for
    // kText. Nothing checks this at compile time. One keyword may stand in many rows, as #WINDOW
    // does, and must then be spelled the same in each, since rows are matched by exact text,
    // including case.
    std::vector<SettingField> all = {
        {"mainMenuName", "#MENU", offsetof(SettingsState, mainMenu), FieldKind::kText},
        {"menuFontSize", "#FONTSIZE", offsetof(SettingsState, display.menuFontSize),
         FieldKind::kNumber},
        {"statusFontSize", "#BATTERY", offsetof(SettingsState, display.statusFontSize),
         FieldKind::kNumber},
        {"fontStyle", "#FONTTYPE", offsetof(SettingsState, display.fontStyle), FieldKind::kLetter},
        {"fontName", "#FONTNAME", offsetof(SettingsState, display.fontName), FieldKind::kText},
        {"clearType", "#CLEARTYPE", offsetof(SettingsState, display.clearType), FieldKind::kNumber},
        {"fgColor", "#FGCOLOR", offsetof(SettingsState, display.fgColor), FieldKind::kColour},
        {"bgColor", "#BGCOLOR", offsetof(SettingsState, display.bgColor), FieldKind::kColour},
        {"slColor", "#SLCOLOR", offsetof(SettingsState, display.slColor), FieldKind::kColour},
        {"htColor", "#HTCOLOR", offsetof(SettingsState, display.htColor), FieldKind::kColour},
        {"gtColor", "#GTCOLOR", offsetof(SettingsState, display.gtColor), FieldKind::kColour},
        {"ibColor", "#IBCOLOR", offsetof(SettingsState, display.ibColor), FieldKind::kColour},
        {"spColor", "#SPCOLOR", offsetof(SettingsState, display.spColor), FieldKind::kColour},
        {"sepLineOffset", "#seplineoffset", offsetof(SettingsState, display.sepLineOffset),
         FieldKind::kNumber},
        {"sepLineHeight", "#seplineheight", offsetof(SettingsState, display.sepLineHeight),
         FieldKind::kNumber},
        {"hideExtensions", "#DISPLAYFILETYPE", offsetof(SettingsState, display.hideExtensions),
         FieldKind::kNumber},
        {"skipIcons", "#SKIPICONS", offsetof(SettingsState, display.skipIcons), FieldKind::kNumber},
        {"noIconBackground", "#NOICONBG", offsetof(SettingsState, display.noIconBackground),
         FieldKind::kNumber},
        {"noGetIcons", "#NOTGETICONS", offsetof(SettingsState, display.noGetIcons),
         FieldKind::kNumber},
        {"fixedWidth", "#fixedwidth", offsetof(SettingsState, display.fixedWidth),
         FieldKind::kNumber},
        {"scrollMenus", "#SCROLL", offsetof(SettingsState, display.scrollMenus),
         FieldKind::kNumber},
        {"pageBackItem", "#SCROLL", offsetof(SettingsState, display.pageBackItem),
         FieldKind::kNumber},
        {"popupCorner", "#CORNER", offsetof(SettingsState, display.popupCorner),
         FieldKind::kNumber},
        {"cornerForAll", "#CORNER", offsetof(SettingsState, display.cornerForAll),
         FieldKind::kNumber},
        {"backgroundImage", "#BACKGROUND", offsetof(SettingsState, display.backgroundImage),
         FieldKind::kText},
        {"stretchSmallBitmap", "#SMALLBITMAP", offsetof(SettingsState, display.stretchSmallBitmap),
         FieldKind::kNumber},
        {"holdMenu", "#THMENU", offsetof(SettingsState, display.holdMenu), FieldKind::kText},
        {"windowX", "#WINDOW", offsetof(SettingsState, display.windowX), FieldKind::kNumber},
        {"windowY", "#WINDOW", offsetof(SettingsState, display.windowY), FieldKind::kNumber},
        {"windowW", "#WINDOW", offsetof(SettingsState, display.windowW), FieldKind::kNumber},
        {"windowH", "#WINDOW", offsetof(SettingsState, display.windowH), FieldKind::kNumber},
        {"windowFromRight", "#WINDOW", offsetof(SettingsState, display.windowFromRight),
         FieldKind::kNumber},
        {"windowFromBottom", "#WINDOW", offsetof(SettingsState, display.windowFromBottom),
         FieldKind::kNumber},
        {"windowBitmap", "#WINDOW", offsetof(SettingsState, display.windowBitmap),
         FieldKind::kText},
        {"windowTile", "#WINDOW", offsetof(SettingsState, display.windowTile), FieldKind::kNumber},
        {"windowBorder", "#NOBORDER", offsetof(SettingsState, display.windowBorder),
         FieldKind::kNumber},
        {"wnColor", "#WNCOLOR", offsetof(SettingsState, display.wnColor), FieldKind::kColour},
        {"showInTaskbar", "#HIDEWINDOW", offsetof(SettingsState, display.showInTaskbar),
         FieldKind::kNumber},
        {"trayMode", "#TRAY", offsetof(SettingsState, display.trayMode), FieldKind::kNumber},
        {"trayCount", "#TRAY", offsetof(SettingsState, display.trayCount), FieldKind::kNumber},
        {"displayMode", "#DISPLAY", offsetof(SettingsState, display.displayMode), FieldKind::kByte},
        {"displayOnly", "#DISPLAY", offsetof(SettingsState, display.displayOnly),
         FieldKind::kNumber},
        {"tasksMode", "#TASKS", offsetof(SettingsState, display.tasksMode), FieldKind::kNumber},
        {"closeTasksMode", "#CLOSETASKS", offsetof(SettingsState, display.closeTasksMode),
         FieldKind::kNumber},
        {"makeIconList", "#NOMAKEICONLIST", offsetof(SettingsState, display.makeIconList),
         FieldKind::kNumber},
        {"startDelay", "#DELAY", offsetof(SettingsState, display.startDelay), FieldKind::kNumber},
        {"languageId", "#LANGUAGE", offsetof(SettingsState, display.languageId),
         FieldKind::kNumber},
        {"bitmapsName", "#BITMAPS", offsetof(SettingsState, display.bitmapsName), FieldKind::kText},
        {"topCount", "#TOPNUMS", offsetof(SettingsState, display.topCount), FieldKind::kNumber},
        {"statusOn", "#BATTERY", offsetof(SettingsState, display.statusOn), FieldKind::kNumber},
        {"statusStyle", "#BATTERY", offsetof(SettingsState, display.statusStyle),
         FieldKind::kNumber},
        {"statusX", "#BATTERY", offsetof(SettingsState, display.statusX), FieldKind::kNumber},
        {"statusY", "#BATTERY", offsetof(SettingsState, display.statusY), FieldKind::kNumber},
        {"statusW", "#BATTERY", offsetof(SettingsState, display.statusW), FieldKind::kNumber},
        {"statusH", "#BATTERY", offsetof(SettingsState, display.statusH), FieldKind::kNumber},
        {"statusFromRight", "#BATTERY", offsetof(SettingsState, display.statusFromRight),
         FieldKind::kNumber},
        {"statusFromBottom", "#BATTERY", offsetof(SettingsState, display.statusFromBottom),
         FieldKind::kNumber},
        {"statusBorder", "#BATTERY", offsetof(SettingsState, display.statusBorder),
         FieldKind::kNumber},
        {"statusMenu", "#BATTERY", offsetof(SettingsState, display.statusMenu), FieldKind::kText},
        {"statusHoldMenu", "#BATTERY", offsetof(SettingsState, display.statusHoldMenu),
         FieldKind::kText},
        {"statusTemplate", "#BATTERY", offsetof(SettingsState, display.statusTemplate),
         FieldKind::kText},
        {"statusInterval", "#BATTERY", offsetof(SettingsState, display.statusInterval),
         FieldKind::kNumber},
        {"mfColor", "#MFCOLOR", offsetof(SettingsState, display.mfColor), FieldKind::kColour},
        {"battGreenColor", "#BCOLORGREEN", offsetof(SettingsState, display.battGreenColor),
         FieldKind::kColour},
        {"battWhiteColor", "#BCOLORWHITE", offsetof(SettingsState, display.battWhiteColor),
         FieldKind::kColour},
        {"battYellowColor", "#BCOLORYELLOW", offsetof(SettingsState, display.battYellowColor),
         FieldKind::kColour},
        {"battRedColor", "#BCOLORRED", offsetof(SettingsState, display.battRedColor),
         FieldKind::kColour},
        {"battBgColor", "#BCOLORBG", offsetof(SettingsState, display.battBgColor),
         FieldKind::kColour},
        {"iconsPanelOn", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelOn),
         FieldKind::kNumber},
        {"iconsPanelX", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelX),
         FieldKind::kNumber},
        {"iconsPanelY", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelY),
         FieldKind::kNumber},
        {"iconsPanelW", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelW),
         FieldKind::kNumber},
        {"iconsPanelH", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelH),
         FieldKind::kNumber},
        {"iconsPanelFromRight", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelFromRight),
         FieldKind::kNumber},
        {"iconsPanelFromBottom", "#ICONSPANEL",
         offsetof(SettingsState, display.iconsPanelFromBottom), FieldKind::kNumber},
        {"iconsPanelBorder", "#ICONSPANEL", offsetof(SettingsState, display.iconsPanelBorder),
         FieldKind::kNumber},
        {"ipColor", "#IPCOLOR", offsetof(SettingsState, display.ipColor), FieldKind::kColour},
        {"closeButtonOn", "#CLOSEBUTTON", offsetof(SettingsState, display.closeButtonOn),
         FieldKind::kNumber},
        {"closeTransparent", "#CLOSEBUTTON", offsetof(SettingsState, display.closeTransparent),
         FieldKind::kNumber},
        {"closeHoldMenu", "#CLOSEBUTTON", offsetof(SettingsState, display.closeHoldMenu),
         FieldKind::kText},
        {"closeSkin", "#CLOSESKIN", offsetof(SettingsState, display.closeSkin), FieldKind::kText},
        {"bcColor", "#BCCOLOR", offsetof(SettingsState, display.bcColor), FieldKind::kColour},
        {"killTasks", "#CLOSEBUTTON", offsetof(SettingsState, display.killTasks),
         FieldKind::kNumber},
        {"showCloseOk", "#HIDECLOSEOK", offsetof(SettingsState, display.showCloseOk),
         FieldKind::kNumber},
        {"okModeOs", "#OKMODEOS", offsetof(SettingsState, display.okModeOs), FieldKind::kNumber},
        {"minimiseTasks", "#MINIMISE", offsetof(SettingsState, display.minimiseTasks),
         FieldKind::kNumber},
        {"screenShotPath", "#SSCREEN", offsetof(SettingsState, display.screenShotPath),
         FieldKind::kText},
        {"screenShotDelay", "#SSCREEN", offsetof(SettingsState, display.screenShotDelay),
         FieldKind::kNumber},
        {"notifySound", "#SNOTIFYSOUND", offsetof(SettingsState, display.notifySound),
         FieldKind::kText},
        {"dateFormat", "#DATEFORMAT", offsetof(SettingsState, display.dateFormat),
         FieldKind::kPicture},
        {"timeFormat", "#TIMEFORMAT", offsetof(SettingsState, display.timeFormat),
         FieldKind::kPicture},
    };
    // Found by the row's name, so renaming the trayCount row without changing this line would
    // silently lose the flag. The entry rows added below keep the default false: a line that fills
    // an entry does change that entry's own text.
    for (SettingField& field : all) field.adds = field.name == "trayCount";
    // Each tray entry gets a row of its own for its command and another for its icon, so a change
    // can be named down to the entry, as in "trayCommands[2]".
    for (int k = 0; k < kTrayEntries; ++k) {
      const std::string index = "[" + std::to_string(k) + "]";
      // The size in bytes, not characters, of one command text, used as the step from one entry to
      // the next. It serves both arrays, so the texts in trayIcons must be as large as those in
      // trayCommands.
      const std::size_t text = sizeof displaySettings.trayCommands[0];
      // The offset is that of the array plus k whole texts: entry 0 lies at the array's start,
      // entry 2 two texts further on. The row is read as kText, so each entry must hold
      // kSettingsText characters.
      all.push_back({"trayCommands" + index, "#TRAY",
                     offsetof(SettingsState, display.trayCommands) + k * text, FieldKind::kText});
      // Uses the step measured on trayCommands. If the two arrays ever get texts of different
      // sizes, this row needs a step of its own, or entries after the first would be read from the
      // wrong place.
      all.push_back({"trayIcons" + index, "#TRAY",
                     offsetof(SettingsState, display.trayIcons) + k * text, FieldKind::kText});
    }
    // Counts the rows that share the keyword, the row itself included, so a count of 1 means no
    // other row has it. #MENU stands in one row and becomes sole; #SCROLL stands in two,
    // scrollMenus and pageBackItem, so neither does. Running this before the tray rows were added
    // would count too few rows for #TRAY. A new row for an existing keyword therefore also changes
    // the flag of the old one.
    for (SettingField& field : all)
      field.sole = std::count_if(all.begin(), all.end(), [&field](const SettingField& other) {
                     // Compares the characters, not the pointers: equal literals need not share an
                     // address. The whole word must match, so #DISPLAY and #DISPLAYFILETYPE count
                     // as different keywords.
                     return std::strcmp(other.keyword, field.keyword) == 0;
                   }) == 1;
    return all;
  }();
  return fields;
}

// Finds the value by its byte offset, copies it into a local of the type the kind stands for and
// formats that. The field must come from SettingFields, or at least carry an offset into
// SettingsState, as neither offset nor kind is checked here.
std::u16string FieldValue(const SettingsState& state, const SettingField& field) {
  // Offsets from offsetof count bytes, so the addition is done on a byte pointer.
  const auto* at = reinterpret_cast<const unsigned char*>(&state) + field.offset;
  std::int32_t number = 0;
  switch (field.kind) {
    case FieldKind::kNumber:
      // Copied rather than read through a cast pointer, which would need the right alignment and
      // type. Four bytes are taken, so a narrower member listed as kNumber would bring in bytes of
      // its neighbour.
      std::memcpy(&number, at, sizeof number);
      return FormatString(u"%d", int(number));
    case FieldKind::kColour: {
      pl::COLORREF colour;
      std::memcpy(&colour, at, sizeof colour);
      // Tested before the split below, which looks at the low three bytes only and would show the
      // "no colour" mark as if it were an ordinary colour.
      if (colour == kNoColor) return u"-1 (none)";
      // Red is the lowest byte of a COLORREF, then green, then blue: 0x00FF8000 gives "0,128,255".
      // The shift binds tighter than the &, so each part is shifted down first and masked after.
      return FormatString(u"%d,%d,%d", int(colour & 0xFF), int(colour >> 8 & 0xFF),
                          int(colour >> 16 & 0xFF));
    }
    case FieldKind::kLetter: {
      char16_t letter;
      std::memcpy(&letter, at, sizeof letter);
      // One character exactly, whatever it is: a zero letter gives a string of length 1 that holds
      // a zero, not an empty string.
      return std::u16string(1, letter);
    }
    // Reads a single unsigned byte, so the result is 0 to 255. Treated as kNumber, the field would
    // take in the three bytes after it.
    case FieldKind::kByte:
      return FormatString(u"%d", int(*at));
    case FieldKind::kText:
    case FieldKind::kPicture: {
      // The two text kinds differ in their capacity alone. It must equal the member's array
      // length: a larger one would read into the next member, a smaller one would cut the text.
      const std::size_t capacity =
          field.kind == FieldKind::kText ? kSettingsText : kSettingsPicture;
      // Sized for kText but used for both kinds, so kSettingsPicture must not be greater than
      // kSettingsText.
      char16_t text[kSettingsText];
      std::memcpy(text, at, capacity * sizeof(char16_t));
      // Ends the copy even if the array in the record is full and has no terminator; such a text
      // loses its last character here instead of being read past the buffer.
      text[capacity - 1] = 0;
      return text;
    }
  }
  // Reached only if kind holds none of the listed values, as each case above returns. A new
  // FieldKind needs its own case, or its fields would all show the same text and no change in them
  // could be seen.
  return u"";
}
