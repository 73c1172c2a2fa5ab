// The watcher's rules: where the rules file is, how it is read, and how one rule is tried
// against one window.
#pragma once
#include <cstdint>

#include "common/string_list.h"
#include "platform/types.h"

namespace watcher {

// One window that a rule matched; the same record, cleared, serves while rules are tried.
struct WatchedWindow {
  char16_t programName[260];
  char16_t title[100];
  char16_t className[100];
  char16_t ruleText[780];
  char16_t onCommand[260];
  char16_t onParameters[260];
  char16_t matchText[260];
  char16_t offCommand[260];
  char16_t offParameters[260];
  pl::HWND window;
  std::uint32_t processId;
  std::uint32_t matched;
  std::uint32_t onlyOne;
};

// The rules file: "file(...)" of the command line (cut to 259), else "rules.txt" in the
// program's folder. out holds 260 characters.
void RulesPath(const char16_t* commandLine, char16_t* out);

// Replaces the list by the rules of the UTF-8 file at path (lines that hold "#c[" and "#on[" or
// "#off["); returns how many. A file that does not open leaves the list as it was and gives 0.
int LoadRules(StringList* rules, const char16_t* path);

// While findings are wanted, the hook sees each line of the rules file that LoadRules reads,
// its line breaks removed, with CurrentPlace() at that line; `isRule`: it is kept as a rule.
// Null: none.
using RuleLineHook = void (*)(const char16_t* line, bool isRule);
void SetRuleLineHook(RuleLineHook hook);

// Clears record and fills in what the window tells of itself: title, class, window, process id
// and program name. False when its program cannot be found (it then matches no rule).
bool ReadWindowFacts(pl::HWND window, WatchedWindow* record);

// Tries rule on a record filled by ReadWindowFacts; on a match sets matched and the rule's
// values. The window facts stay; the rule's fields are set anew each time.
bool MatchFacts(const char16_t* rule, WatchedWindow* record);

// ReadWindowFacts, then MatchFacts: true when the window matches the rule.
bool MatchRule(const char16_t* rule, pl::HWND window, WatchedWindow* record);

}  // namespace watcher
