// pelkcheck's command line: checking, --explain, --window and --help.
#include "checker/command_line.h"

#include <cstdio>

#include "checker/config_check.h"
#include "common/text_file.h"

namespace {

constexpr char kUsage[] =
    "usage: pelkcheck FILE.pkc|FOLDER\n"
    "       pelkcheck --explain FILE.pkc|FOLDER\n"
    "       pelkcheck --window CLASS TITLE PROGRAM FILE.pkc|FOLDER\n"
    "       pelkcheck --help\n"
    "Checks a configuration (a folder: its pelkmenu.pkc) as the launcher and the watcher read\n"
    "it and prints each mistake as FILE:LINE: MESSAGE. --explain prints every setting's\n"
    "value and the line it came from; --window tells which rule of rules.txt takes a window\n"
    "of that class, title and program file and what it runs.\n"
    "Exit code: 0 nothing found, 1 findings (--window: no rule takes it), 2 misuse.\n";

void Print(const std::string& line) { std::fputs((line + "\n").c_str(), stdout); }

std::string Where(const FindingPlace& place, const CheckerHost& host) {
  std::string where = host.shown(place.file);
  if (place.line > 0) where += ":" + std::to_string(place.line);
  return where;
}

// prepare has to run before the check, because it sets the program folder in which
// CheckConfiguration looks for rules.txt.
int Check(const std::u16string& target, const CheckerHost& host) {
  const std::vector<Finding> findings =
      CheckConfiguration(host.prepare(target).c_str(), host.deviceFiles);
  for (const Finding& f : findings)
    Print(Where({f.file, f.line}, host) + ": " + EncodeUtf8(f.message));
  return findings.empty() ? 0 : 1;
}

// The check runs here only for the state it leaves behind, which ExplainSettings reads. Its
// findings are dropped, so the exit code is 0 even when there are some.
int Explain(const std::u16string& target, const CheckerHost& host) {
  CheckConfiguration(host.prepare(target).c_str(), host.deviceFiles);
  for (const ExplainedSetting& s : ExplainSettings())
    Print(s.name + " (" + s.keyword + ") = " + EncodeUtf8(s.value) + "  " +
          (s.from.file.empty() ? "default" : Where(s.from, host)));
  return 0;
}

// Parameters without a command are not shown: the result is then just "nothing".
std::string Command(const std::u16string& command, const std::u16string& parameters) {
  if (command.empty()) return "nothing";
  return EncodeUtf8(command) + (parameters.empty() ? "" : " " + EncodeUtf8(parameters));
}

// Reads args[1] to args[4], so the caller must have checked that there are five. As in Explain,
// the check's findings are dropped and RuleForWindow uses the rules it loaded.
int Window(const std::vector<std::u16string>& args, const CheckerHost& host) {
  CheckConfiguration(host.prepare(args[4]).c_str(), host.deviceFiles);
  const RuleChoice choice = RuleForWindow(args[1], args[2], args[3]);
  if (!choice.found) {
    Print("no rule takes the window");
    return 1;
  }
  Print(Where(choice.place, host) + ": #c[" + EncodeUtf8(choice.matchText) +
        "] takes the window; when it opens it runs " +
        Command(choice.onCommand, choice.onParameters) + ", when it closes " +
        Command(choice.offCommand, choice.offParameters));
  // Only a remark: the exit code stays 0, since a rule does take the window.
  if (!choice.rulesRun)
    Print(
        "but the rules never run: the launcher starts its watcher only with the icons panel "
        "on (#ICONSPANEL(1))");
  return 0;
}

}  // namespace

// Each form needs its exact number of arguments. "--explain" without a file matches none of them
// and ends in the usage text with code 2.
int RunChecker(const std::vector<std::u16string>& args, const CheckerHost& host) {
  const std::u16string first = args.empty() ? u"" : args[0];
  if (args.size() == 1 && first == u"--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.size() == 2 && first == u"--explain") return Explain(args[1], host);
  if (args.size() == 5 && first == u"--window") return Window(args, host);
  // A first argument beginning with "--" is never taken for a file, so a mistyped option counts as
  // misuse. Names shorter than two characters compare as different and are checked as files.
  if (args.size() == 1 && first.compare(0, 2, u"--") != 0) return Check(first, host);
  std::fputs(kUsage, stderr);
  return 2;
}
