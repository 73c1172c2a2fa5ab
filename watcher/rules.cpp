// Reading the rules file and trying rules against windows.
#include "watcher/rules.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/files.h"
#include "common/findings.h"
#include "common/format.h"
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

// The match texts of the rules read so far, lowered and grouped by length. A new rule's text is
// looked up piece by piece, for each length an earlier text has: its cost is bounded by its own
// length, whatever the number of earlier rules.
class EarlierRules {
 public:
  struct Rule {
    std::u16string matchText;
    int line;
  };

  // The earliest rule whose match text the lowered text holds, or null.
  const Rule* Taking(const std::u16string& lowered) const {
    const Rule* first = nullptr;
    for (const auto& [length, texts] : byLength_) {
      if (length > lowered.size()) break;
      for (std::size_t at = 0; at + length <= lowered.size(); ++at) {
        const auto it = texts.find(lowered.substr(at, length));
        if (it != texts.end() && (!first || rules_[it->second].line < first->line))
          first = &rules_[it->second];
      }
    }
    return first;
  }

  void Add(const std::u16string& lowered, const char16_t* matchText, int line) {
    if (byLength_[lowered.size()].emplace(lowered, rules_.size()).second)
      rules_.push_back({matchText, line});
  }

 private:
  std::map<std::size_t, std::unordered_map<std::u16string, std::size_t>> byLength_;
  std::vector<Rule> rules_;
};

std::u16string Lowered(const char16_t* text) {
  std::u16string lowered(text);
  for (char16_t& c : lowered) c = LowerChar(c);
  return lowered;
}

// A rule with an empty match text never matches; one whose match text holds an earlier rule's
// never runs, since every window it matches the earlier rule takes first.
void CheckRule(const char16_t* rule, EarlierRules& earlier) {
  char16_t text[260];
  Extract(rule, u"#c", text);
  if (!text[0]) {
    Report(u"the rule can never match: its #c[...] is empty");
    return;
  }
  for (const char16_t* key : {u"#on", u"#off"}) {
    char16_t program[260];
    Extract(rule, key, program);
    CheckDevicePath(program);
  }
  const std::u16string lowered = Lowered(text);
  if (const EarlierRules::Rule* before = earlier.Taking(lowered)) {
    Report(u"the rule never runs: the rule on line " + FormatString(u"%d", before->line) +
           u" (#c[" + before->matchText + u"]) takes every window it matches first");
    return;
  }
  earlier.Add(lowered, text, CurrentPlace().line);
}

// What keeps a line that looks like a rule from being read as the rule it was meant to be.
void CheckRuleSyntax(const char16_t* line, bool isRule) {
  static const char16_t* const kParts[] = {u"#c", u"#on", u"#off", u"#onp", u"#offp"};
  bool named = false;
  for (const char16_t* part : kParts) {
    const std::u16string round = std::u16string(part) + u"(";
    if (FindNoCase(line, round.c_str())) {
      Report(u"rules take square brackets: \"" + round + u"...)\" is not read");
      return;
    }
    named = named || FindNoCase(line, (std::u16string(part) + u"[").c_str());
  }
  if (!named) return;
  if (!isRule) {
    Report(FindNoCase(line, u"#c[")
               ? u"the line is no rule: it has a #c[...] but no #on[...] or #off[...]"
               : u"the line is no rule: it has no #c[...]");
    return;
  }
  bool open = false;
  for (const char16_t* p = line; *p; ++p) {
    if (*p == u'[' && open) break;
    if (*p == u'[') open = true;
    else if (*p == u']') open = false;
  }
  if (open) Report(u"unclosed bracket: a \"[\" has no \"]\"");
}

}  // namespace

void RulesPath(const char16_t* commandLine, char16_t* out) {
  if (watcher::GetBracketed(u"file", commandLine, out, 260, u'(', u')')) return;
  std::size_t n = GetModuleDir(out, 260);
  AppendTruncated(out + n, 260 - n, u"\\rules.txt");
}

int LoadRules(StringList* rules, const char16_t* path, std::vector<int>* lines) {
  std::string bytes;
  if (!ReadFileBytes(path, &bytes)) return 0;
  rules->Clear();
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  ByteStream in{data, data + bytes.size()};
  char16_t line[kLineCapacity];
  int kept = 0;
  CurrentPlace() = {path, 0};
  bool continues = false;
  EarlierRules earlier;
  for (const unsigned char* start = in.next; ReadUtf8Line(&in, line, kLineCapacity);
       start = in.next) {
    const bool zero = std::find(start, in.next, 0) != in.next;
    NotePiece(line, StrLen(line) + zero, kLineCapacity - 2, continues);
    RemoveLineBreaks(line);
    const bool isRule = IsRule(line);
    if (FindingsWanted()) {
      CheckRuleSyntax(line, isRule);
      if (isRule) CheckRule(line, earlier);
    }
    if (!isRule) continue;
    if (rules->AddCopy(line)) {
      ++kept;
      if (lines) lines->push_back(CurrentPlace().line);
    }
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
