// pelkcheck.exe beside the launcher on the device: the samples are clean, and it sees the
// device's files, so programs that are not there are reported with the other mistakes.
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

using WindowsChecker = DeviceTest;

TEST_F(WindowsChecker, FindsTheSamplesCleanAndNamesAMissingProgram) {
  std::optional<Captured> samples = RunProgramCapturing("pelkcheck.exe", {"C:\\pelk\\pelkmenu.pkc"});
  ASSERT_TRUE(samples);
  EXPECT_EQ(samples->code, 0) << samples->out;
  EXPECT_EQ(samples->out, "");

  ASSERT_TRUE(WriteFile("bad.pkc", "#MENU bad.pkm\r\n"));
  ASSERT_TRUE(WriteFile("bad.pkm", "#CMD #NAME(x) #PATH(\\Windows\\nosuch.exe)\r\n"
                                   "#CMD #NAME(y) #PATH(\\pelk\\taskapp.exe)\r\n#CDM z\r\n"));
  std::optional<Captured> bad = RunProgramCapturing("pelkcheck.exe", {"C:\\pelk\\bad.pkc"});
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->code, 1);
  EXPECT_EQ(Lines(bad->out),
            (std::vector<std::string>{
                "C:\\pelk\\bad.pkm:1: program file not found: \\Windows\\nosuch.exe",
                "C:\\pelk\\bad.pkm:3: #CDM: did you mean #CMD?"}));
}

}  // namespace
}  // namespace e2e
