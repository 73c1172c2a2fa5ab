// Counting, loading and saving of the usage list. Records are kept sorted, highest count first,
// at the end of every change, so a reader of the list sees them in menu order.
#include "launcher/usage/usage_list.h"

#include <algorithm>

#include "common/files.h"
#include "common/registry.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/text_file.h"
#include "launcher/settings/display_settings.h"
#include "launcher/launcher_state.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/process_image.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr std::size_t kReadPiece = 255;  // a read gives at most 254 characters
constexpr int kRecentEntries = 9;
const char16_t kRecentKey[] = u"SOFTWARE\\Microsoft\\Shell\\TaskSwitch";

std::u16string Lower(std::u16string text) {
  for (char16_t& c : text) c = LowerChar(c);
  return text;
}

bool Contains(const std::u16string& text, const char16_t* part) {
  return FindNoCase(text.c_str(), part) != nullptr;
}

// The configuration editor, the scheme switcher and the window manager.
bool NeverCounted(const std::u16string& text) {
  return Contains(text, u"pelkmcfg.exe") || Contains(text, u"pelkschm.exe") ||
         Contains(text, u"gwes.exe");
}

std::u16string PathOf(const std::u16string& text) {
  char16_t path[kPathText];
  GetBracketed(u"PATH", text.c_str(), path, kPathText, u'(', u')');
  return Lower(path);
}

void SortRecords(UsageList& list) {
  std::stable_sort(list.records.begin(), list.records.end(),
                   [](const UsageRecord& a, const UsageRecord& b) { return a.count > b.count; });
}

// As the C library reads a leading number: blanks, a sign, digits; stops at the int32 range.
std::int32_t LeadingNumber(const std::u16string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  const bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    value = std::min<std::int64_t>(value * 10 + (text[i] - u'0'), std::int64_t(INT32_MAX) + 1);
  if (negative) value = -value;
  return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::string RecordLines(const UsageList& list) {
  std::u16string text;
  for (const UsageRecord& r : list.records) {
    const std::string count = std::to_string(r.count);
    text.append(count.begin(), count.end());
    text += r.text;
    text += u"\r\n";
  }
  return EncodeUtf8(text);
}

bool WriteNewFile(const char16_t* path, const std::string& bytes) {
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_WRITE, 0, nullptr, pl::CREATE_ALWAYS,
                                    pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return false;
  pl::DWORD written = 0;
  const bool ok = bytes.empty() || (pl::WriteFile(file, bytes.data(), pl::DWORD(bytes.size()),
                                                  &written, nullptr) &&
                                    written == bytes.size());
  pl::CloseHandle(file);
  return ok;
}

}  // namespace

std::u16string UsageFilePath() {
  char16_t path[kPathText];
  pl::GetModuleFileNameW(nullptr, path, kPathText);
  ToLower(path);
  ReplaceFirst(path, kPathText, u".exe", u".pkr");
  return path;
}

bool ParseUsageLine(const std::u16string& line, UsageRecord* record) {
  std::u16string text;
  for (char16_t c : line)
    if (c != u'\n' && c != u'\r') text += c;
  while (!text.empty() && text.back() == u' ') text.pop_back();
  const std::int32_t count = LeadingNumber(text);
  const std::size_t mark = text.find(u'#');
  if (count == 0 || mark == std::u16string::npos) return false;
  record->count = count;
  record->text = text.substr(mark);
  return true;
}

void LoadUsage(UsageList& list) {
  list.records.clear();
  TextFile file;
  if (!file.Open(list.filePath.c_str(), TextOpen::kRead)) return;
  // Lines are read whole: a count and a long menu line together can pass the 254 characters
  // of one read, and cut there the line's rest would be lost or read as another record.
  char16_t piece[kReadPiece];
  std::u16string line;
  UsageRecord record;
  for (bool more = file.ReadLine(piece, kReadPiece); more;) {
    line += piece;
    more = file.ReadLine(piece, kReadPiece);
    if (!line.empty() && line.back() != u'\n' && more) continue;
    if (ParseUsageLine(line, &record)) list.records.push_back(record);
    line.clear();
  }
  SortRecords(list);
}

bool SaveUsage(UsageList& list) {
  SortRecords(list);
  const std::u16string fresh = list.filePath + u".new";
  if (!WriteNewFile(fresh.c_str(), RecordLines(list)) ||
      !pl::MoveFileExW(fresh.c_str(), list.filePath.c_str(), pl::MOVEFILE_REPLACE_EXISTING)) {
    pl::DeleteFileW(fresh.c_str());
    return false;
  }
  return true;
}

std::vector<std::u16string> ReadRecentList() {
  std::vector<std::u16string> recent;
  for (int i = 0; i < kRecentEntries; ++i) {
    const char16_t name[] = {char16_t(u'0' + i), 0};
    pl::DWORD size = 0, type = 0;
    pl::BYTE* data = RegReadValue(pl::HKEY_CURRENT_USER, kRecentKey, name, &size, &type);
    if (data && type == pl::REG_SZ && size > 2) {
      std::u16string entry(size / 2, u'\0');
      for (std::size_t j = 0; j < entry.size(); ++j)
        entry[j] = char16_t(data[2 * j] | (data[2 * j + 1] << 8));
      entry.resize(std::min(entry.find(u'\0'), entry.size()));
      recent.push_back(Lower(entry));
    }
    if (data) pl::LocalFree(data);
  }
  return recent;
}

void CountProgram(UsageList& list, const std::u16string& path, bool counting,
                  const std::u16string* parameters) {
  if (NeverCounted(path)) return;
  std::u16string name = path.substr(path.rfind(u'\\') + 1);
  if (displaySettings.hideExtensions) name = name.substr(0, name.find(u'.'));
  const std::u16string wanted = Lower(path);
  for (UsageRecord& r : list.records) {
    if (PathOf(r.text) != wanted) continue;
    if (counting) {
      ++r.count;
      SaveUsage(list);
    }
    return;
  }
  std::u16string text = u"#CMD #NAME(" + name + u") #PATH(" + path + u")";
  if (parameters) text += u" #PARAMETERS(" + *parameters + u")";
  list.records.push_back({text, 1});
  SaveUsage(list);
}

void SeedUsage(UsageList& list) {
  list.previousRecent = ReadRecentList();
  for (const std::u16string& entry : list.previousRecent) CountProgram(list, entry, false, nullptr);
}

void PollRecentList(UsageList& list) {
  std::vector<std::u16string> current = ReadRecentList();
  for (std::size_t i = 0; i < current.size() && i < list.previousRecent.size(); ++i) {
    if (current[i] == list.previousRecent[0]) break;
    CountProgram(list, current[i], true, nullptr);
  }
  list.previousRecent = std::move(current);
}

void CountPickedItem(UsageList& list, const std::u16string& commandText) {
  // An empty text could never be shown again as a menu line: nothing to keep.
  if (commandText.empty() || Contains(commandText, u"pelkmcfg.exe") ||
      Contains(commandText, u"gwes.exe"))
    return;
  const std::u16string wanted = Lower(commandText);
  bool found = false;
  for (UsageRecord& r : list.records) {
    if (Lower(r.text) != wanted) continue;
    ++r.count;
    found = true;
  }
  if (!found) list.records.push_back({commandText, 1});
  SaveUsage(list);
}

void CountCreatedWindow(UsageList& list, pl::HWND window) {
  if (pl::GetWindowLongW(window, pl::GWL_STYLE) & pl::LONG(pl::WS_CHILD)) return;
  pl::DWORD processId = 0;
  pl::GetWindowThreadProcessId(window, &processId);
  if (!processId) return;
  char16_t path[kPathText];
  if (!pl::GetProcessImageFileName(processId, path, kPathText)) return;
  if (GetPathKind(path) == PATH_FILE) CountProgram(list, path, true, nullptr);
}

void ResetUsage(UsageList& list) {
  list.records.clear();
  list.previousRecent.clear();
  SeedUsage(list);
  SaveUsage(list);
}
