// The settings file: locating it, preparing each line, and the keyword table that turns a line
// into fields of displaySettings (and mainMenuName).
#include "launcher/settings/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"
#include "common/findings.h"
#include "common/format.h"
#include "common/keyword_index.h"
#include "common/registry.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/text_file.h"
#include "launcher/settings/display_settings.h"

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kLineCapacity = 256;  // a prepared line holds at most 255 characters
constexpr std::size_t kColourChars = 80;    // a colour value is read from its first 80 characters

DisplaySettings& cfg = displaySettings;

// --- Values of a line ---------------------------------------------------------------------

bool IsBlank(char16_t c) { return c == u' '; }

// The text after the first blank of the line ("" when there is none); lines are terminated.
const char16_t* RestOfLine(std::u16string_view line) {
  const std::size_t blank = line.find(u' ');
  return line.data() + (blank == line.npos ? line.size() : blank + 1);
}

bool IsColourDelimiter(char16_t c) { return c == u',' || c == u';' || c == u' '; }

// Hexadecimal digits after leading blanks (an optional "0x" allowed); false when none follow.
bool HexNumber(const char16_t* text, std::int32_t* out) {
  while (*text == u' ' || *text == u'\t') ++text;
  if (text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text += 2;
  std::uint32_t value = 0;
  int digits = 0;
  for (;; ++text, ++digits) {
    char16_t c = *text;
    unsigned d;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    else break;
    value = (value << 4) | d;
  }
  if (digits == 0) return false;
  *out = std::int32_t(value);
  return true;
}

// A found value into a field, cut to fit ("" when none was found).
template <std::size_t N>
void StoreValue(char16_t (&field)[N], const ValueAfterWord& found) {
  const std::size_t n = found.length < N ? found.length : N - 1;
  std::copy_n(found.value, n, field);
  field[n] = 0;
}

// KEY(value) anywhere in the line, nested brackets counted; "" when absent.
struct BracketedValue {
  char16_t text[kLineCapacity];
  BracketedValue(std::u16string_view line, std::u16string_view key) {
    ValueAfterWord found;
    FindBracketedAll(&key, 1, line, u'(', u')', &found);
    StoreValue(text, found);
  }
  bool empty() const { return text[0] == 0; }
};

// Several KEY(value) parts found with one walk over the line; each reads as a BracketedValue
// of its key would, where it stands in the line.
template <std::size_t N>
struct BracketedValues {
  ValueAfterWord found[N];
  BracketedValues(std::u16string_view line, const BracketKeys<N>& keys) {
    FindBracketedAll(keys, line, u'(', u')', found);
  }
  // A number stops at the close bracket at the latest.
  std::int32_t Number(std::size_t k) const {
    if (!found[k].value) return 0;
    const std::int32_t value = ReadSettingsNumber(found[k].value);
    CheckNumberText(found[k].value, found[k].length, value);
    return value;
  }
  char16_t First(std::size_t k) const { return found[k].length ? found[k].value[0] : 0; }
  bool Empty(std::size_t k) const { return found[k].length == 0; }
  template <std::size_t M>
  void Store(std::size_t k, char16_t (&field)[M]) const {
    StoreValue(field, found[k]);
  }
};

template <std::size_t N>
void Store(char16_t (&field)[N], const char16_t* value) {
  CopyTruncated(field, N, value);
}

// The "(x,y,w,h)" at `list`: four numbers between commas up to the ")".
void CheckPositionList(const char16_t* list) {
  const char16_t* close = list;
  while (*close && *close != u')') ++close;
  const std::u16string_view inside(list + 1, std::size_t(close - list - 1));
  std::size_t fields = 0;
  for (std::size_t from = 0; from <= inside.size(); ++fields) {
    const std::size_t comma = std::min(inside.find(u',', from), inside.size());
    const std::u16string field(inside.substr(from, comma - from));
    if (fields < 4) CheckNumberText(field.c_str(), field.size(), ReadSettingsNumber(field.c_str()));
    from = comma + 1;
  }
  if (fields != 4)
    Report(u"\"(" + std::u16string(inside) + u")\" is not a position list: it needs four numbers "
           u"(x,y,w,h)");
}

// (x,y,w,h) from the first "(" of the line; each field is set as soon as its number is read,
// and a missing "," leaves that field and the later ones as they were.
void PositionList(std::u16string_view line, std::int32_t* const (&fields)[4]) {
  const char16_t* p = line.data() + std::min(line.find(u'('), line.size());
  if (FindingsWanted() && *p) CheckPositionList(p);
  for (std::size_t k = 0; k < 4; ++k) {
    if (k > 0)
      do ++p; while (*p && *p != u',');
    if (!*p) return;
    *fields[k] = ReadSettingsNumber(p + 1);
  }
}

// A word value that is none of the words its keyword knows.
void ReportWord(std::u16string_view value, const char16_t* keyword, const char16_t* words,
                const char16_t* reading) {
  Report(u"\"" + std::u16string(value) + u"\" is not a value of " + keyword + u" (" + words +
         u"): " + reading);
}

// XFROM(...) / YFROM(...): the first letter of the value picks the edge; an empty value or the
// near-edge letter gives 0, the far-edge letter 1, anything else leaves the field alone.
void SideLetter(char16_t first, char16_t farEdge, char16_t nearEdge, std::int32_t* field) {
  const char16_t c = UpperChar(first);
  if (c == 0 || c == nearEdge) *field = 0;
  else if (c == farEdge) *field = 1;
  else if (FindingsWanted())
    Report(std::u16string(farEdge == u'R' ? u"XFROM" : u"YFROM") + u"(" + first +
           u"...) begins with neither " + nearEdge + u" nor " + farEdge + u": it is ignored");
}

// The first letters of the XFROM and YFROM values.
void Sides(char16_t x, char16_t y, std::int32_t* fromRight, std::int32_t* fromBottom) {
  SideLetter(x, u'R', u'L', fromRight);
  SideLetter(y, u'B', u'T', fromBottom);
}

// The text between the next "(" after the word found at `wordAt` and the next ")" after that;
// the field is left alone when the word or either bracket is missing.
template <std::size_t N>
void StoreValueAfter(std::u16string_view line, std::size_t wordAt, char16_t (&field)[N]) {
  const ValueAfterWord found = ValueAfterOffset(line, wordAt, u'(', u')');
  if (found.value) StoreValue(field, found);
}

// Returns the length left.
std::size_t TrimTrailingBlanks(char16_t* line, std::size_t length) {
  while (length > 0 && IsBlank(line[length - 1])) line[--length] = 0;
  return length;
}

// --- Rows ---------------------------------------------------------------------------------

template <pl::COLORREF DisplaySettings::*Field>
void ColourRow(std::u16string_view line, int) {
  cfg.*Field = ReadSettingsColour(RestOfLine(line));
}

template <char16_t (DisplaySettings::*Field)[kSettingsText]>
void TextRow(std::u16string_view line, int) {
  Store(cfg.*Field, RestOfLine(line));
}

// A text that names a file or folder of the device.
template <char16_t (DisplaySettings::*Field)[kSettingsText]>
void PathRow(std::u16string_view line, int) {
  Store(cfg.*Field, RestOfLine(line));
  if (FindingsWanted()) CheckDevicePath(cfg.*Field);
}

template <std::int32_t DisplaySettings::*Field, std::int32_t Value>
void FlagRow(std::u16string_view, int) {
  cfg.*Field = Value;
}

// The number after the line's first blank; one that does not read is reported (it gives 0).
std::int32_t NumberValue(std::u16string_view line) {
  const char16_t* value = RestOfLine(line);
  const std::int32_t number = ReadSettingsNumber(value);
  if (FindingsWanted()) CheckNumberText(value, StrLen(value), number);
  return number;
}

// The number of KEY(...) in the line; "" when absent, which reads as 0 unreported.
std::int32_t BracketedNumber(std::u16string_view line, std::u16string_view key) {
  const BracketedValue value(line, key);
  const std::int32_t number = ReadSettingsNumber(value.text);
  if (!value.empty()) CheckNumberText(value.text, StrLen(value.text), number);
  return number;
}

template <std::int32_t DisplaySettings::*Field>
void NumberRow(std::u16string_view line, int) {
  cfg.*Field = NumberValue(line);
}

void LoadFile(const char16_t* path, int depth);

// The files being read, the top file first: an include of one of them is skipped.
std::vector<std::u16string> includeChain;

bool OnIncludeChain(const char16_t* path) {
  for (const std::u16string& open : includeChain)
    if (CompareNoCase(open.c_str(), path) == 0) return true;
  return false;
}

// Where a named file is: the name itself when it is a file, else the program folder + "\" +
// name when that is a file. A joined path that would not fit is not tried.
bool LocateFile(const char16_t* name, char16_t (&path)[kSettingsText]) {
  if (GetPathKind(name) == PATH_FILE) {
    CopyTruncated(path, kSettingsText, name);
    return true;
  }
  std::size_t dir = GetModuleDir(path, kSettingsText);
  if (dir + 1 + StrLen(name) >= kSettingsText) return false;
  AppendTruncated(path, kSettingsText, u"\\");
  AppendTruncated(path, kSettingsText, name);
  return GetPathKind(path) == PATH_FILE;
}

void Include(std::u16string_view line, int depth) {
  char16_t path[kSettingsText];
  const char16_t* name = RestOfLine(line);
  CheckDevicePath(name);
  if (depth >= kMaxIncludeDepth) {
    Report(u"includes nested deeper than 8 files: " + std::u16string(name) + u" is not read");
  } else if (!LocateFile(name, path)) {
    Report(u"include file not found: " + std::u16string(name));
  } else if (OnIncludeChain(path)) {
    Report(u"include cycle: " + std::u16string(name) + u" is already being read");
  } else {
    LoadFile(path, depth + 1);
  }
}

void IconsPanel(std::u16string_view line, int) {
  static constexpr BracketKeys kKeys(u"#ICONSPANEL", u"#X", u"#Y", u"#W", u"#H", u"XFROM",
                                     u"YFROM");
  const BracketedValues values(line, kKeys);
  cfg.iconsPanelOn = values.First(0) == u'1';
  cfg.iconsPanelX = values.Number(1);
  cfg.iconsPanelY = values.Number(2);
  cfg.iconsPanelW = values.Number(3);
  cfg.iconsPanelH = values.Number(4);
  static constexpr SearchWord kBorder(u"#BORDER");
  if (ContainsNoCase(line, kBorder)) cfg.iconsPanelBorder = 1;
  Sides(values.First(5), values.First(6), &cfg.iconsPanelFromRight, &cfg.iconsPanelFromBottom);
}

// The status window's text shows "#IB", "#IP", "#IF" and "#IS[path]"; any other "#" and two
// letters is shown as written.
void CheckStatusMacros(const char16_t* text) {
  static const char16_t* const kMacros[] = {u"#IB", u"#IP", u"#IF", u"#IS["};
  auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  for (const char16_t* p = text; *p; ++p) {
    if (*p != u'#' || !letter(p[1]) || !letter(p[2])) continue;
    bool known = false;
    for (const char16_t* macro : kMacros)
      known = known || CompareNoCaseN(p, macro, int(StrLen(macro))) == 0;
    if (!known) Report(std::u16string(p, 3) + u": unknown macro: it is shown as written");
  }
}

void Battery(std::u16string_view line, int) {
  cfg.statusOn = 1;
  static constexpr SearchWord kDigital(u"DIGITAL"), kVertical(u"VERTICAL");
  bool digital = ContainsNoCase(line, kDigital);
  cfg.statusStyle = digital ? 0 : ContainsNoCase(line, kVertical) ? 2 : 1;
  PositionList(line, {&cfg.statusX, &cfg.statusY, &cfg.statusW, &cfg.statusH});
  if (cfg.statusW == 0) cfg.statusW = digital ? 30 : 86;
  if (cfg.statusH == 0) cfg.statusH = digital ? 14 : 8;
  static constexpr std::u16string_view kWords[] = {u"#menu", u"#thmenu", u"#NOBORDER"};
  std::size_t at[std::size(kWords)];
  OffsetsNoCase(line, kWords, std::size(kWords), at);
  StoreValueAfter(line, at[0], cfg.statusMenu);
  StoreValueAfter(line, at[1], cfg.statusHoldMenu);
  if (at[2] != line.npos) cfg.statusBorder = 0;
  static constexpr BracketKeys kKeys(u"FONTSIZE", u"bitemplate", u"interval", u"XFROM",
                                     u"YFROM");
  const BracketedValues values(line, kKeys);
  const std::int32_t fontSize = values.Number(0);
  cfg.statusFontSize = fontSize ? fontSize : 9;
  Sides(values.First(3), values.First(4), &cfg.statusFromRight, &cfg.statusFromBottom);
  if (!values.Empty(1)) values.Store(1, cfg.statusTemplate);
  if (!values.Empty(1) && FindingsWanted()) CheckStatusMacros(cfg.statusTemplate);
  if (!values.Empty(2)) cfg.statusInterval = values.Number(2);
}

// A picture that does not fit its 80-character field is refused rather than cut: half a
// picture would print garbage, the previous one still prints a date.
template <std::size_t N>
void StorePicture(std::u16string_view line, std::u16string_view key, char16_t (&field)[N]) {
  BracketedValue value(line, key);
  if (!value.empty() && StrLen(value.text) < N) Store(field, value.text);
}

void Corner(std::u16string_view line, int) {
  static const char16_t* const kCorners[] = {u"LEFT-TOP", u"LEFT-BOTTOM", u"RIGHT-BOTTOM",
                                             u"RIGHT-TOP"};
  BracketedValue value(line, u"CORNER");
  if (value.empty()) return;
  cfg.popupCorner = -1;
  for (int i = 0; i < 4; ++i)
    if (CompareNoCase(value.text, kCorners[i]) == 0) cfg.popupCorner = i;
  if (cfg.popupCorner < 0) {
    cfg.popupCorner = 0;
    if (FindingsWanted())
      ReportWord(value.text, u"#CORNER",
                 u"LEFT-TOP, LEFT-BOTTOM, RIGHT-BOTTOM, RIGHT-TOP", u"it reads as LEFT-TOP");
  }
  static constexpr SearchWord kForAll(u"#FORALL");
  if (ContainsNoCase(line, kForAll)) cfg.cornerForAll = 1;
}

void FontType(std::u16string_view line, int) {
  char16_t value[kLineCapacity];
  std::size_t n = 0;
  for (const char16_t* p = RestOfLine(line); *p; ++p)
    if (!IsBlank(*p)) value[n++] = *p;
  value[n] = 0;
  cfg.fontStyle = ContainsNoCase(value, u"bold") ? u'B' : ContainsNoCase(value, u"ital") ? u'I' : u'N';
  if (cfg.fontStyle == u'N' && FindingsWanted() && !ContainsNoCase(value, u"normal"))
    ReportWord(RestOfLine(line), u"#FONTTYPE", u"bold, italic, normal", u"it reads as normal");
}

void CloseButton(std::u16string_view line, int) {
  cfg.closeButtonOn = 1;
  Store(cfg.closeHoldMenu, BracketedValue(line, u"thmenu").text);
  static constexpr SearchWord kNoKill(u"#NOKILL"), kTransparent(u"#TRANSPARENTBGCOLOR");
  if (ContainsNoCase(line, kNoKill)) cfg.killTasks = 0;
  cfg.closeTransparent = ContainsNoCase(line, kTransparent);
}

void ScreenShot(std::u16string_view line, int) {
  cfg.screenShotDelay = BracketedNumber(line, u"DELAY");
  Store(cfg.screenShotPath, BracketedValue(line, u"PATH").text);
  if (FindingsWanted()) CheckDevicePath(cfg.screenShotPath);
}

// "/TODAY": the first Today background picture present; "/WALLPAPER": the Today wallpaper
// file the shell names; otherwise the value is the picture itself.
void Background(std::u16string_view line, int) {
  const char16_t* value = RestOfLine(line);
  if (ContainsNoCase(value, u"/TODAY")) {
    static const char16_t* const kTodayPictures[] = {
        u"\\windows\\tdywater.gif", u"\\windows\\stwater.gif",
        u"\\windows\\default_stwater.gif"};
    cfg.backgroundImage[0] = 0;
    for (const char16_t* picture : kTodayPictures)
      if (GetPathKind(picture) == PATH_FILE) {
        Store(cfg.backgroundImage, picture);
        break;
      }
  } else if (ContainsNoCase(value, u"/WALLPAPER")) {
    char16_t wallpaper[kSettingsText];
    RegReadString(pl::HKEY_CURRENT_USER, u"Software\\Microsoft\\Today", u"WallFile", wallpaper,
                  kSettingsText);
    Store(cfg.backgroundImage, GetPathKind(wallpaper) == PATH_FILE ? wallpaper : u"");
  } else {
    Store(cfg.backgroundImage, value);
    CheckDevicePath(cfg.backgroundImage);
    CheckSettingsPicture(cfg.backgroundImage);
  }
}

void Window(std::u16string_view line, int) {
  PositionList(line, {&cfg.windowX, &cfg.windowY, &cfg.windowW, &cfg.windowH});
  if (cfg.windowW == 0) cfg.windowW = 8;
  if (cfg.windowH == 0) cfg.windowH = 8;
  if (cfg.windowW < 3) cfg.windowBorder = 0;
  static constexpr SearchWord kTile(u"#TILE");
  if (ContainsNoCase(line, kTile)) cfg.windowTile = 0;
  static constexpr BracketKeys kKeys(u"BITMAP", u"XFROM", u"YFROM");
  const BracketedValues values(line, kKeys);
  values.Store(0, cfg.windowBitmap);
  CheckDevicePath(cfg.windowBitmap);
  CheckSettingsPicture(cfg.windowBitmap);
  Sides(values.First(1), values.First(2), &cfg.windowFromRight, &cfg.windowFromBottom);
}

// One more tray entry (at most kTrayEntries): icon from ICON(...) when "#ICON(" is present (the
// line is cut there), menu from CMD(...), else the rest of the cut line, else mainMenuName.
void Tray(std::u16string_view line, int) {
  cfg.trayMode = 1;
  if (cfg.trayCount < 0 || cfg.trayCount >= kTrayEntries) return;
  char16_t cut[kLineCapacity];
  CopyTruncated(cut, kLineCapacity, line.data());
  char16_t icon[kLineCapacity] = {};
  if (char16_t* at = FindNoCase(cut, u"#ICON(")) {
    Store(icon, BracketedValue(line, u"ICON").text);
    *at = 0;
    // "#TRAY menu.pkm #ICON(...)" names "menu.pkm"
    TrimTrailingBlanks(cut, std::size_t(at - cut));
  }
  BracketedValue command(cut, u"CMD");
  const char16_t* menu = command.text;
  if (command.empty()) {
    menu = RestOfLine(cut);
    while (IsBlank(*menu)) ++menu;
    if (!*menu) menu = mainMenuName;
  }
  int k = cfg.trayCount;
  Store(cfg.trayCommands[k], menu);
  Store(cfg.trayIcons[k], icon);
  CheckDevicePath(menu);
  CheckDevicePath(icon);
  CheckIconSpec(icon);
  cfg.trayCount = k + 1;
}

// --- The keyword table ----------------------------------------------------------------------

struct KeywordRow {
  std::u16string_view keyword;  // matched as a case-insensitive prefix of the line
  void (*apply)(std::u16string_view line, int depth);
  bool goesOn = false;             // matching continues with the next rows
  std::u16string_view notIf = {};  // a line beginning with this does not match the row
};

// "#DISPLAYFILETYPE" also begins with "#DISPLAY" and goes on matching; it is a different
// keyword, so it does not switch on display mode.
const KeywordRow kKeywords[] = {
    {u"#CLEARTYPE"sv, FlagRow<&DisplaySettings::clearType, 1>, true},
    {u"#DISPLAYFILETYPE"sv, FlagRow<&DisplaySettings::hideExtensions, 0>, true},
    {u"#NOTGETICONS"sv, FlagRow<&DisplaySettings::noGetIcons, 1>},
    {u"#MINIMISE"sv, FlagRow<&DisplaySettings::minimiseTasks, 1>},
    {u"#ICONSPANEL"sv, IconsPanel},
    {u"#BATTERY"sv, Battery},
    {u"#FONTNAME "sv, TextRow<&DisplaySettings::fontName>},
    {u"#DATEFORMAT"sv,
     [](std::u16string_view l, int) { StorePicture(l, u"DATEFORMAT", cfg.dateFormat); }},
    {u"#TIMEFORMAT"sv,
     [](std::u16string_view l, int) { StorePicture(l, u"TIMEFORMAT", cfg.timeFormat); }},
    {u"#CORNER("sv, Corner},
    {u"#INCLUDE "sv, Include},
    {u"#SNOTIFYSOUND "sv, PathRow<&DisplaySettings::notifySound>},
    {u"#SKIPICONS"sv,
     [](std::u16string_view, int) {
       cfg.skipIcons = 1;
       cfg.makeIconList = 0;
       cfg.noIconBackground = 1;
     }},
    {u"#FONTSIZE "sv,
     [](std::u16string_view l, int) {
       std::int32_t size = NumberValue(l);
       cfg.menuFontSize = size ? size : 10;
     }},
    {u"#TOPNUMS "sv,
     [](std::u16string_view l, int) {
       std::int32_t count = NumberValue(l);
       cfg.topCount = count ? count : 10;
     }},
    {u"#LANGUAGE "sv,
     [](std::u16string_view l, int) {
       if (!HexNumber(RestOfLine(l), &cfg.languageId) && FindingsWanted())
         Report(u"\"" + std::u16string(RestOfLine(l)) +
                u"\" is not a hexadecimal number: the language is left as it was");
     }},
    {u"#OKMODEOS"sv, FlagRow<&DisplaySettings::okModeOs, 1>},
    {u"#SCROLL"sv,
     [](std::u16string_view l, int) {
       static constexpr SearchWord kYes(u"#yes"), kBack(u"#back");
       cfg.scrollMenus = ContainsNoCase(l, kYes);
       cfg.pageBackItem = ContainsNoCase(l, kBack);
       if (!cfg.scrollMenus && !cfg.pageBackItem && FindingsWanted() && *RestOfLine(l))
         ReportWord(RestOfLine(l), u"#SCROLL", u"#yes, #back", u"menus do not scroll");
     }},
    {u"#FONTTYPE "sv, FontType},
    {u"#FGCOLOR "sv, ColourRow<&DisplaySettings::fgColor>},
    {u"#SMALLBITMAP "sv,
     [](std::u16string_view l, int) {
       static constexpr SearchWord kStretch(u"stretch");
       cfg.stretchSmallBitmap = ContainsNoCase(l, kStretch);
     }},
    {u"#seplineoffset "sv, NumberRow<&DisplaySettings::sepLineOffset>},
    {u"#seplineheight "sv,
     [](std::u16string_view l, int) { cfg.sepLineHeight = NumberValue(l) + 2; }},
    {u"#BITMAPS "sv, PathRow<&DisplaySettings::bitmapsName>},
    {u"#BGCOLOR "sv, ColourRow<&DisplaySettings::bgColor>},
    {u"#BCCOLOR "sv, ColourRow<&DisplaySettings::bcColor>},
    {u"#SPCOLOR "sv, ColourRow<&DisplaySettings::spColor>},
    {u"#MFCOLOR "sv, ColourRow<&DisplaySettings::mfColor>},
    {u"#WNCOLOR "sv, ColourRow<&DisplaySettings::wnColor>},
    {u"#BCOLORWHITE "sv, ColourRow<&DisplaySettings::battWhiteColor>},
    {u"#BCOLORBG "sv, ColourRow<&DisplaySettings::battBgColor>},
    {u"#BCOLORRED "sv, ColourRow<&DisplaySettings::battRedColor>},
    {u"#BCOLORYELLOW "sv, ColourRow<&DisplaySettings::battYellowColor>},
    {u"#BCOLORGREEN "sv, ColourRow<&DisplaySettings::battGreenColor>},
    {u"#DELAY "sv, NumberRow<&DisplaySettings::startDelay>},
    {u"#HTCOLOR "sv, ColourRow<&DisplaySettings::htColor>},
    {u"#GTCOLOR "sv, ColourRow<&DisplaySettings::gtColor>},
    {u"#SLCOLOR "sv, ColourRow<&DisplaySettings::slColor>},
    {u"#IPCOLOR "sv, ColourRow<&DisplaySettings::ipColor>},
    {u"#IBCOLOR "sv, ColourRow<&DisplaySettings::ibColor>},
    {u"#DISPLAY"sv,
     [](std::u16string_view, int) {
       cfg.displayMode = 1;
       cfg.trayMode = 0;
       cfg.displayOnly = 1;
     },
     false, u"#DISPLAYFILETYPE"sv},
    {u"#NOMAKEICONLIST"sv, FlagRow<&DisplaySettings::makeIconList, 0>},
    {u"#CLOSEBUTTON"sv, CloseButton},
    {u"#CLOSESKIN"sv,
     [](std::u16string_view l, int) {
       Store(cfg.closeSkin, BracketedValue(l, u"IMAGE").text);
       CheckDevicePath(cfg.closeSkin);
       CheckSettingsPicture(cfg.closeSkin);
     }},
    {u"#TASKS"sv,
     [](std::u16string_view, int) {
       cfg.displayMode = 1;
       cfg.trayMode = 0;
       cfg.tasksMode = 1;
     }},
    {u"#CLOSETASKS"sv,
     [](std::u16string_view, int) {
       cfg.displayMode = 1;
       cfg.trayMode = 0;
       cfg.tasksMode = 1;
       cfg.closeTasksMode = 1;
     }},
    {u"#SSCREEN"sv, ScreenShot},
    {u"#NOBORDER"sv, FlagRow<&DisplaySettings::windowBorder, 0>},
    {u"#HIDECLOSEOK"sv, FlagRow<&DisplaySettings::showCloseOk, 0>},
    {u"#BACKGROUND "sv, Background},
    {u"#WINDOW"sv, Window},
    {u"#MENU "sv,
     [](std::u16string_view l, int) {
       Store(mainMenuName, RestOfLine(l));
       CheckDevicePath(mainMenuName);
     }},
    {u"#THMENU "sv, PathRow<&DisplaySettings::holdMenu>},
    {u"#TRAY"sv, Tray},
    {u"#HIDEWINDOW"sv,
     [](std::u16string_view, int) {
       cfg.trayMode = 1;
       cfg.showInTaskbar = 0;
     }},
    {u"#NOICONBG"sv, FlagRow<&DisplaySettings::noIconBackground, 1>},
    {u"#fixedwidth"sv,
     [](std::u16string_view l, int) {
       cfg.fixedWidth = BracketedNumber(l, u"FIXEDWIDTH");
     }},
};

bool BeginsWith(const char16_t* line, std::u16string_view keyword) {
  return !keyword.empty() && CompareNoCaseN(line, keyword.data(), int(keyword.size())) == 0;
}

SettingsLineHook lineHook = nullptr;

void ApplyLine(std::u16string_view line, int depth) {
  static const KeywordIndex index(std::size(kKeywords),
                                  [](std::size_t i) { return kKeywords[i].keyword; });
  bool matched = false;
  for (int r = index.Next(line.data()); r >= 0; r = index.Next(line.data(), r + 1)) {
    const KeywordRow& row = kKeywords[r];
    if (BeginsWith(line.data(), row.notIf)) continue;
    if (!matched) CheckBrackets(line.data());
    matched = true;
    row.apply(line, depth);
    if (!row.goesOn) break;
  }
  if (matched && lineHook && FindingsWanted()) lineHook(line);
  if (!matched && FindingsWanted()) {
    static const std::vector<std::u16string> words = [] {
      std::vector<std::u16string> all;
      for (const KeywordRow& row : kKeywords) all.push_back(KeywordWord(row.keyword));
      return all;
    }();
    ReportUnknownKeyword(line.data(), words.data(), words.size());
  }
}

// A piece without its line breaks: "#PROFILE#" replaced by the profile name, in `room`;
// trailing blanks off. The replacing goes on after each inserted name, so a name that itself
// holds "#PROFILE#" is not expanded again; a replacement that would not fit ends it. Returns
// the line left (terminated).
std::u16string_view PrepareLine(char16_t* piece, std::size_t length,
                                char16_t (&room)[kLineCapacity]) {
  static constexpr SearchWord kProfile(u"#PROFILE#");
  char16_t* line = piece;
  if (ContainsNoCase(std::u16string_view(line, length), kProfile)) {
    line = room;
    std::copy_n(piece, length + 1, line);
    for (char16_t* from = line;
         (from = ReplaceFirst(from, kLineCapacity - std::size_t(from - line), u"#PROFILE#",
                              cfg.profileName));)
      length = StrLen(line);
  }
  return {line, TrimTrailingBlanks(line, length)};
}

void LoadFile(const char16_t* path, int depth) {
  const FindingPlace including = CurrentPlace();
  CurrentPlace() = {path, 1};
  TextFile file;
  if (!file.Open(path, TextOpen::kReadUpdate)) {
    Report(u"the file cannot be opened");
    CurrentPlace() = including;
    return;
  }
  includeChain.push_back(path);
  CurrentPlace().line = 0;
  bool continues = false;
  char16_t* piece;
  char16_t room[kLineCapacity];
  while (const std::size_t length = file.NextPiece(piece, kReadPiece)) {
    NotePiece(piece, length, kReadPiece - 1, continues);
    CheckLeadingBlank(piece);
    const std::u16string_view line = PrepareLine(piece, file.DropBreaks(piece, length), room);
    if (!line.empty()) ApplyLine(line, depth);
  }
  includeChain.pop_back();
  CurrentPlace() = including;
}

}  // namespace

void SetSettingsLineHook(SettingsLineHook hook) { lineHook = hook; }

void LoadSettings(const char16_t* fileName) {
  char16_t path[kSettingsText];
  if (!fileName || !*fileName) {
    std::size_t dir = GetModuleDir(path, kSettingsText);
    if (dir + 1 + StrLen(u"pelkmenu.pkc") >= kSettingsText) return;
    AppendTruncated(path, kSettingsText, u"\\pelkmenu.pkc");
  } else if (!LocateFile(fileName, path)) {
    return;
  }
  LoadFile(path, 0);
}

std::int32_t ReadSettingsNumber(const char16_t* text) {
  while (*text == u' ' || *text == u'\t') ++text;
  bool negative = *text == u'-';
  if (*text == u'-' || *text == u'+') ++text;
  std::int64_t value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    value = value * 10 + (*text - u'0');
    if (value > INT32_MAX) {
      value = std::int64_t(INT32_MAX) + 1;
      break;
    }
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return std::int32_t(value);
}

pl::COLORREF ReadSettingsColour(const char16_t* value) {
  char16_t text[kColourChars + 1];
  CopyTruncated(text, kColourChars + 1, value);
  unsigned part[3] = {0, 0, 0};
  bool whole = true;  // three numbers up to 255 and nothing else
  const char16_t* p = text;
  for (unsigned& component : part) {
    while (*p && IsColourDelimiter(*p)) ++p;
    if (!*p) {
      whole = false;
      break;
    }
    const char16_t* token = p;
    component = unsigned(ReadSettingsNumber(p));
    for (; *p && !IsColourDelimiter(*p); ++p) whole = whole && *p >= u'0' && *p <= u'9';
    whole = whole && p - token <= 3 && component <= 255;
  }
  const pl::COLORREF colour = pl::RGB(part[0], part[1], part[2]);
  while (*p && IsColourDelimiter(*p)) ++p;
  if (FindingsWanted() && (!whole || *p))
    Report(u"\"" + std::u16string(value) + u"\" is not a colour r,g,b: it reads as " +
           FormatString(u"%d,%d,%d", int(colour & 0xFF), int(colour >> 8 & 0xFF),
                        int(colour >> 16 & 0xFF)));
  return colour;
}
