// Counting, loading and saving of the usage list. Records are kept sorted, highest count first,
// at the end of every change, so a reader of the list sees them in menu order.
#include "launcher/usage/usage_list.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/byte_lines.h"
#include "common/files.h"
#include "common/registry.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/text_file.h"
#include "launcher/settings/display_settings.h"
#include "launcher/launcher_state.h"
#include "platform/code_page.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "platform/process_file.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr int kRecentEntries = 9;
const char16_t kFileLock[] = u"PelkMUsageFile";
// How long a save waits for another process's save: past that the holder is taken to be stuck
// and the save goes ahead, as the counts would otherwise wait with it.
constexpr pl::DWORD kFileLockMs = 5000;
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

void SortRecords(std::vector<UsageRecord>& records) {
  std::stable_sort(records.begin(), records.end(),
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

std::string RecordLines(const std::vector<UsageRecord>& records) {
  std::u16string text;
  for (const UsageRecord& r : records) {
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

// The whole file through the seam; false when it does not open or read.
bool ReadBytes(const char16_t* path, std::string* bytes) {
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_READ, pl::FILE_SHARE_READ, nullptr,
                                    pl::OPEN_EXISTING, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return false;
  char chunk[16384];
  pl::DWORD got = 0;
  bool ok;
  while ((ok = pl::ReadFile(file, chunk, sizeof chunk, &got, nullptr)) && got > 0)
    bytes->append(chunk, got);
  pl::CloseHandle(file);
  return ok;
}

// A line in the ANSI code page, as files from before the UTF-8 ones were written.
std::u16string FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int n = int(bytes.size());
  std::u16string out(bytes.size(), u'\0');
  out.resize(std::size_t(std::max(
      0, pl::MultiByteToWideChar(pl::CP_ACP, 0, bytes.data(), n, &out[0], n))));
  return out;
}

// Holds the usage file's lock for its lifetime (or gives up waiting, see kFileLockMs).
class FileLock {
 public:
  FileLock() : mutex_(pl::CreateMutexW(nullptr, 0, kFileLock)) {
    if (!mutex_) return;
    const pl::DWORD got = pl::WaitForSingleObject(mutex_, kFileLockMs);
    owned_ = got == pl::WAIT_OBJECT_0 || got == pl::WAIT_ABANDONED;
  }
  ~FileLock() {
    if (owned_) pl::ReleaseMutex(mutex_);
    if (mutex_) pl::CloseHandle(mutex_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  pl::HANDLE mutex_;
  bool owned_ = false;
};

bool NothingNew(const UsageList& list) {
  if (list.replaceFile || !list.removed.empty()) return false;
  for (const UsageRecord& r : list.records)
    if (!r.stored || r.count != r.saved) return false;
  return true;
}

std::int32_t Sum(std::int32_t a, std::int64_t b) {
  return std::int32_t(std::clamp<std::int64_t>(a + b, INT32_MIN, INT32_MAX));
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
  if (line.find_first_of(u"\r\n") != std::u16string::npos) {
    std::u16string text;
    for (char16_t c : line)
      if (c != u'\n' && c != u'\r') text += c;
    return ParseUsageLine(text, record);
  }
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == u' ') --end;
  const std::int32_t count = LeadingNumber(line);
  const std::size_t mark = line.find(u'#');
  if (count == 0 || mark >= end) return false;
  record->count = count;
  record->text.assign(line, mark, end - mark);
  return true;
}

bool ReadUsageFile(const std::u16string& path, std::vector<UsageRecord>* records) {
  records->clear();
  if (pl::GetFileAttributesW(path.c_str()) == pl::INVALID_FILE_ATTRIBUTES) return true;
  std::string bytes;
  if (!ReadBytes(path.c_str(), &bytes)) return false;
  // A file from a writer of UTF-16 text: its characters, as UTF-8, read the same way.
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
    bytes = EncodeUtf8(DecodeText(bytes));
  std::string_view all = bytes;
  if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitByteLines(all);
  records->reserve(lines.size());
  std::u16string line;
  UsageRecord record;
  for (std::string_view raw : lines) {
    raw = raw.substr(0, raw.find('\0'));
    if (!DecodeUtf8Strict(raw, line)) line = FromAnsi(raw);
    if (!ParseUsageLine(line, &record)) continue;
    record.saved = record.count;
    record.stored = true;
    records->push_back(std::move(record));
  }
  return true;
}

void LoadUsage(UsageList& list) {
  if (!ReadUsageFile(list.filePath, &list.records)) list.records.clear();
  SortRecords(list.records);
}

std::vector<UsageRecord> MergeUsage(std::vector<UsageRecord> file, const UsageList& list) {
  std::unordered_map<std::u16string, std::size_t> at;
  for (std::size_t i = 0; i < file.size(); ++i) at.emplace(Lower(file[i].text), i);
  for (const UsageRecord& r : list.records) {
    const std::int64_t added = std::int64_t(r.count) - r.saved;
    const auto found = at.find(Lower(r.text));
    if (found != at.end())
      file[found->second].count = Sum(file[found->second].count, added);
    else if (!r.stored || added > 0)
      file.push_back({r.text, r.stored ? Sum(0, added) : r.count});
    else
      continue;
    if (found == at.end()) at.emplace(Lower(r.text), file.size() - 1);
  }
  std::unordered_set<std::u16string> dead;
  for (const std::u16string& text : list.removed) dead.insert(Lower(text));
  file.erase(std::remove_if(file.begin(), file.end(),
                            [&](const UsageRecord& r) {
                              return r.count < 1 || dead.count(Lower(r.text)) != 0;
                            }),
             file.end());
  return file;
}

bool SaveUsage(UsageList& list) {
  SortRecords(list.records);
  if (NothingNew(list)) return true;
  FileLock lock;
  std::vector<UsageRecord> records = list.records;
  if (!list.replaceFile) {
    std::vector<UsageRecord> file;
    if (!ReadUsageFile(list.filePath, &file)) return false;
    records = MergeUsage(std::move(file), list);
  }
  SortRecords(records);
  const std::string count = std::to_string(pl::GetCurrentProcessId());
  const std::u16string fresh = list.filePath + u"." + std::u16string(count.begin(), count.end()) +
                               u".new";
  if (!WriteNewFile(fresh.c_str(), RecordLines(records)) ||
      !pl::MoveFileExW(fresh.c_str(), list.filePath.c_str(), pl::MOVEFILE_REPLACE_EXISTING)) {
    pl::DeleteFileW(fresh.c_str());
    return false;
  }
  for (UsageRecord& r : records) {
    r.saved = r.count;
    r.stored = true;
  }
  list.records = std::move(records);
  list.removed.clear();
  list.replaceFile = false;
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
  // Uncounted, it is only known here: a save makes sure the file has it, adding nothing.
  list.records.push_back({text, 1, counting ? 0 : 1, false});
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
  if (!pl::GetProcessProgramFile(processId, path, kPathText)) return;
  if (GetPathKind(path) == PATH_FILE) CountProgram(list, path, true, nullptr);
}

void ResetUsage(UsageList& list) {
  list.records.clear();
  list.previousRecent.clear();
  list.removed.clear();
  list.replaceFile = true;
  SeedUsage(list);
  SaveUsage(list);
}
