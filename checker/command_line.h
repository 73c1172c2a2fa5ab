// pelkcheck's command line, shared by the native and the Windows program: what each of them
// does differently is how a folder becomes the device's program folder and how a file is shown.
#pragma once
#include <string>
#include <vector>

struct CheckerHost {
  bool deviceFiles;  // the device's own files can be looked at (see CheckConfiguration)
  // Makes the folder of a settings file (a folder: its pelkmenu.pkc) the program folder;
  // returns the settings file's device path.
  std::u16string (*prepare)(const std::u16string& fileOrFolder);
  std::string (*shown)(const std::u16string& file);  // a finding's file as printed
};

// Runs `args` (without the program name); prints to stdout, misuse to stderr. Exit code 0
// (nothing found, --help, --explain, a rule takes the window), 1 (findings; no rule takes the
// window), 2 (misuse).
int RunChecker(const std::vector<std::u16string>& args, const CheckerHost& host);
