// pelkcheck as a Windows program: checks a configuration as the launcher beside it reads it.
// Its own folder is the program folder where the programs look up every name that is no
// existing file, so it belongs beside pelkmenu.exe. It sees the device's files, so it also
// reports programs and pictures that are not there.
//   pelkcheck FILE.pkc | FOLDER      (a folder: its pelkmenu.pkc)
// Prints "file:line: message" (UTF-8) for each finding; exit code 1 when there are any, 2 on
// misuse.
#include <cstdio>
#include <string>

#include "checker/config_check.h"
#include "common/files.h"
#include "common/text_file.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: pelkcheck FILE.pkc | FOLDER\n", stderr);
    return 2;
  }
  std::u16string settings(reinterpret_cast<const char16_t*>(argv[1]));
  if (GetPathKind(settings.c_str()) == PATH_FOLDER) settings += u"\\pelkmenu.pkc";
  const std::vector<Finding> findings = CheckConfiguration(settings.c_str(), true);
  for (const Finding& f : findings) {
    std::string line = EncodeUtf8(f.file);
    if (f.line > 0) line += ":" + std::to_string(f.line);
    line += ": " + EncodeUtf8(f.message) + "\n";
    std::fputs(line.c_str(), stdout);
  }
  return findings.empty() ? 0 : 1;
}
