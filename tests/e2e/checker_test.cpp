// pelkcheck.exe on the device: the samples are clean; it sees the device's files, so programs
// that are not there are reported with the other mistakes; it checks a folder other than its
// own as that folder's launcher would read it, with the same findings as the native checker.

#include <cstdio>
#include <filesystem>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

using WindowsChecker = DeviceTest;

// Each output line with the folder before the file name taken off.
std::vector<std::string> WithoutFolder(const std::string& out, const std::string& folder) {
  std::vector<std::string> lines = Lines(out);
  for (std::string& line : lines)
    if (line.compare(0, folder.size(), folder) == 0) line.erase(0, folder.size());
  return lines;
}

// The native checker beside this program, on a host folder.
std::string NativeCheck(const std::string& folder) {
  const std::string command = "'" + DriverDir() + "/pelkcheck' '" + folder + "'";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

TEST_F(WindowsChecker, FindsTheSamplesCleanAndNamesAMissingProgram) {
  std::optional<Captured> samples =
      RunProgramCapturing("pelkcheck.exe", {"C:\\pelk\\pelkmenu.pkc"});
  ASSERT_TRUE(samples);
  EXPECT_EQ(samples->code, 0) << samples->out;
  EXPECT_EQ(samples->out, "");

  ASSERT_TRUE(WriteFile("bad.pkc", "#MENU bad.pkm\r\n#ICONSPANEL(1) #W(100) #H(16)\r\n"));
  ASSERT_TRUE(WriteFile("bad.pkm",
                        "#CMD #NAME(x) #PATH(\\Windows\\nosuch.exe)\r\n"
                        "#CMD #NAME(y) #PATH(\\pelk\\taskapp.exe)\r\n#CDM z\r\n"));
  std::optional<Captured> bad = RunProgramCapturing("pelkcheck.exe", {"C:\\pelk\\bad.pkc"});
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->code, 1);
  EXPECT_EQ(Lines(bad->out),
            (std::vector<std::string>{
                "C:\\pelk\\bad.pkm:1: program file not found: \\Windows\\nosuch.exe",
                "C:\\pelk\\bad.pkm:3: #CDM: did you mean #CMD?"}));

  std::optional<Captured> help = RunProgramCapturing("pelkcheck.exe", {"--help"});
  ASSERT_TRUE(help);
  EXPECT_EQ(help->code, 0);
  EXPECT_EQ(help->out.rfind("usage: pelkcheck", 0), 0u) << help->out;
}

// A folder of its own, with an include cycle and menus named by bare names: both checkers give
// the same findings at the same lines, and no menu that is there is reported missing.
TEST_F(WindowsChecker, ChecksAnotherFolderAsTheNativeCheckerDoes) {
  std::filesystem::create_directories(HostPath("C:\\conf"));
  ASSERT_TRUE(WriteFile("C:\\conf\\pelkmenu.pkc",
                        "#INCLUDE look.pkc\r\n#MENU main.pkm\r\n#THMENU tools.pkm\r\n"));
  ASSERT_TRUE(WriteFile("C:\\conf\\look.pkc", "#BGCOLOR white\r\n#INCLUDE pelkmenu.pkc\r\n"));
  ASSERT_TRUE(WriteFile("C:\\conf\\main.pkm", "#CFG #NAME(Tools) #PATH(tools.pkm)\r\n#EXIT\r\n"));
  ASSERT_TRUE(
      WriteFile("C:\\conf\\tools.pkm", " #TODAY\r\n#CFG #NAME(Games) #PATH(games.pkm)\r\n"));
  ASSERT_TRUE(WriteFile("C:\\conf\\rules.txt", "#c[notes] #on[:PELKMENU] #onp[#SIPN]\n"));

  std::optional<Captured> windows = RunProgramCapturing("pelkcheck.exe", {"C:\\conf"});
  ASSERT_TRUE(windows);
  EXPECT_EQ(windows->code, 1);
  const std::vector<std::string> expected = {
      "look.pkc:1: \"white\" is not a colour r,g,b: it reads as 0,0,0",
      "look.pkc:2: include cycle: pelkmenu.pkc is already being read",
      "tools.pkm:1: the line begins with a blank: no keyword begins it, so it is skipped",
      "tools.pkm:2: sub-menu file not found: games.pkm",
      "rules.txt:1: #SIPN: did you mean #SIPON?",
      "rules.txt:1: the rules never run: the launcher starts its watcher only with the icons "
      "panel on (#ICONSPANEL(1))"};
  EXPECT_EQ(WithoutFolder(windows->out, "C:\\conf\\"), expected) << windows->out;
  const std::string host = HostPath("C:\\conf");
  EXPECT_EQ(WithoutFolder(NativeCheck(host), host + "/"), expected);
}

}  // namespace
}  // namespace e2e
