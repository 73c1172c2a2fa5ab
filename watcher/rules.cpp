// Reading the rules file and trying rules against windows.
#include "watcher/rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/findings.h"
#include "common/programs.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/watcher_variants.h"
#include "platform/files.h"
#include "platform/sync.h"
#include "platform/window.h"
#include "watcher/utf8_reader.h"

namespace watcher {

namespace {

constexpr std::size_t kLineCapacity = 1024;

// Drops every "\r", then every "\n".
void RemoveLineBreaks(char16_t* line) {
  char16_t* end = line + StrLen(line);
  end = std::remove(line, end, u'\r');
  end = std::remove(line, end, u'\n');
  *end = 0;
}

bool IsRule(const char16_t* line) {
  return FindNoCase(line, u"#c[") && (FindNoCase(line, u"#on[") || FindNoCase(line, u"#off["));
}

// The whole file, read once; false when it does not open for reading. Shared for writing too,
// as an ordinary open for reading is, so an editor holding the file open does not hide the rules.
bool ReadFileBytes(const char16_t* path, std::string* bytes) {
  pl::HANDLE file =
      pl::CreateFileW(path, pl::GENERIC_READ, pl::FILE_SHARE_READ | pl::FILE_SHARE_WRITE, nullptr,
                      pl::OPEN_EXISTING, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return false;
  bytes->resize(pl::GetFileSize(file, nullptr));
  pl::DWORD read = 0;
  if (!bytes->empty()) pl::ReadFile(file, &(*bytes)[0], pl::DWORD(bytes->size()), &read, nullptr);
  bytes->resize(read);
  pl::CloseHandle(file);
  return true;
}

void Extract(const char16_t* rule, const char16_t* key, char16_t* out) {
  watcher::GetBracketed(key, rule, out, 260, u'[', u']');
}

RuleLineHook ruleLineHook = nullptr;

}  // namespace

void RulesPath(const char16_t* commandLine, char16_t* out) {
  if (watcher::GetBracketed(u"file", commandLine, out, 260, u'(', u')')) return;
  std::size_t n = GetModuleDir(out, 260);
  AppendTruncated(out + n, 260 - n, u"\\rules.txt");
}

void SetRuleLineHook(RuleLineHook hook) { ruleLineHook = hook; }

int LoadRules(StringList* rules, const char16_t* path) {
  std::string bytes;
  if (!ReadFileBytes(path, &bytes)) return 0;
  rules->Clear();
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  ByteStream in{data, data + bytes.size()};
  char16_t line[kLineCapacity];
  int kept = 0;
  CurrentPlace() = {path, 0};
  bool continues = false;
  for (const unsigned char* start = in.next; ReadUtf8Line(&in, line, kLineCapacity);
       start = in.next) {
    const bool zero = std::find(start, in.next, 0) != in.next;
    NotePiece(line, StrLen(line) + zero, kLineCapacity - 2, continues);
    RemoveLineBreaks(line);
    const bool isRule = IsRule(line);
    if (ruleLineHook && FindingsWanted()) ruleLineHook(line, isRule);
    if (isRule && rules->AddCopy(line)) ++kept;
  }
  return kept;
}

bool ReadWindowFacts(pl::HWND window, WatchedWindow* record) {
  *record = WatchedWindow{};
  pl::GetWindowTextW(window, record->title, 100);
  pl::GetClassNameW(window, record->className, 100);
  pl::DWORD processId = 0;
  pl::GetWindowThreadProcessId(window, &processId);
  record->processId = processId;
  record->window = window;
  return FindProgramName(processId, record->programName);
}

bool MatchFacts(const char16_t* rule, WatchedWindow* record) {
  record->matched = 0;
  record->onlyOne = 0;
  record->onCommand[0] = record->onParameters[0] = record->offCommand[0] = 0;
  record->offParameters[0] = 0;
  CopyTruncated(record->ruleText, 780, rule);
  Extract(rule, u"#c", record->matchText);
  const char16_t* text = record->matchText;
  if (!text[0]) return false;
  if (!FindNoCase(record->title, text) && !FindNoCase(record->className, text) &&
      !FindNoCase(record->programName, text))
    return false;
  record->matched = 1;
  Extract(rule, u"#on", record->onCommand);
  Extract(rule, u"#onp", record->onParameters);
  Extract(rule, u"#offp", record->offParameters);
  Extract(rule, u"#off", record->offCommand);
  record->onlyOne = FindNoCase(rule, u"#onlyone") != nullptr;
  return true;
}

bool MatchRule(const char16_t* rule, pl::HWND window, WatchedWindow* record) {
  return ReadWindowFacts(window, record) && MatchFacts(rule, record);
}

}  // namespace watcher
