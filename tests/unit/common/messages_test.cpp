// Message boxes, both AppendLog variants, the system version and starting programs.
#include "common/log_file.h"
#include "common/message_box.h"
#include "common/os_version.h"
#include "common/programs.h"
#include "common/watcher_variants.h"
#include "platform/fake/handles.h"
#include "platform/fake/system.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/unit/world_test.h"

namespace {

class MessagesTest : public WorldTest {};

TEST_F(MessagesTest, ReportErrorFormatsIntoABoxWithoutOwnerOrCaption) {
  ReportError(u"Cannot write %s (%d)", u"\\capture.bmp", 5);
  EXPECT_EQ(Log("MessageBox"), std::vector<std::string>{
                                   "MessageBox owner=0 \"Cannot write \\capture.bmp (5)\" \"\" "
                                   "style=0x10000 -> 1"});
}

TEST_F(MessagesTest, ShowMessageDefaultsAndAnswer) {
  fake::QueueMessageBoxAnswer(pl::IDNO);
  EXPECT_EQ(ShowMessage(nullptr, nullptr, 0, u"Reset?"), pl::IDNO);
  EXPECT_EQ(ShowMessage(reinterpret_cast<pl::HWND>(7), u"Pelk Software Watch", pl::MB_TOPMOST,
                        u"Watch ver.1.%d status %s", 9, u"ON"),
            pl::IDOK);
  EXPECT_EQ(ShowMessage(nullptr, u"c", 0, nullptr), pl::IDOK);
  EXPECT_EQ(Log("MessageBox"),
            (std::vector<std::string>{
                "MessageBox owner=0 \"Reset?\" \"\" style=0x10000 -> 7",
                "MessageBox owner=7 \"Watch ver.1.9 status ON\" \"Pelk Software Watch\" "
                "style=0x40000 -> 1",
                "MessageBox owner=0 \"\" \"c\" style=0x10000 -> 1"}));
}

TEST_F(MessagesTest, BoxTextIsCutAt1023Characters) {
  ReportError(u"%s", std::u16string(2000, u'x').c_str());
  const std::string line = Log("MessageBox").at(0);
  EXPECT_NE(line.find("\"" + std::string(1023, 'x') + "\""), std::string::npos);
}

TEST_F(MessagesTest, AppendLogAddsUtf8TextWithCrlfLineEnds) {
  WriteDeviceFile(u"\\log.txt", "old\r\n");
  EXPECT_EQ(AppendLog(u"\\log.txt", u"Created %x %s\n", 0x1F, u"Caf\u00E9"), 16);
  EXPECT_EQ(AppendLog(u"\\log.txt", u"next"), 4);
  EXPECT_EQ(ReadDeviceFile(u"\\log.txt"), "old\r\nCreated 1f Caf\xC3\xA9\r\nnext");
}

TEST_F(MessagesTest, AppendLogCreatesAMissingFileAndReportsFailureAsZero) {
  EXPECT_EQ(AppendLog(u"\\Windows\\AppButtons\\pelkmenushow.lnk", u"x"), 0);  // no such folder
  fake::MakeFolder(u"\\Windows");
  EXPECT_EQ(AppendLog(u"\\Windows\\s.lnk", u"1#:PELKMENU #DISPLAY"), 20);
  EXPECT_EQ(ReadDeviceFile(u"\\Windows\\s.lnk"), "1#:PELKMENU #DISPLAY");
  WriteDeviceFile(u"\\ro.txt", "");
  fake::SetAttributes(u"\\ro.txt", pl::FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(AppendLog(u"\\ro.txt", u"x"), 0);
  EXPECT_EQ(watcher::AppendLog(u"\\ro.txt", u"x"), 0);
  EXPECT_EQ(ReadDeviceFile(u"\\ro.txt"), "");
}

TEST_F(MessagesTest, WatcherAppendLogCutsAt9999CharactersInOneWrite) {
  const std::u16string text(12000, u'w');
  EXPECT_EQ(watcher::AppendLog(u"\\sw.log", u"%s", text.c_str()), 9999);
  EXPECT_EQ(ReadDeviceFile(u"\\sw.log"), std::string(9999, 'w'));
  EXPECT_EQ(Log("WriteFile"), std::vector<std::string>{"WriteFile \\sw.log 9999"});
  EXPECT_EQ(AppendLog(u"\\menu.log", u"%s", text.c_str()), 12000);  // no limit in pelkmenu
}

TEST_F(MessagesTest, OsMajorVersion) {
  fake::SetOsVersion(5, 1);
  EXPECT_EQ(GetOsMajorVersion(), 5);
  fake::SetOsVersion(-1);
  EXPECT_EQ(GetOsMajorVersion(), 0);
}

TEST_F(MessagesTest, RunProgramReportsZeroOrTheStartError) {
  EXPECT_EQ(RunProgram(u"\\Windows\\pelkmcfg.exe", u"#x"), 0u);
  // Both handles of the started process are closed: the process's (0x60000), then its thread's.
  EXPECT_EQ(Log("CloseHandle"), (std::vector<std::string>{"CloseHandle 393216",
                                                          "CloseHandle 393217"}));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
  fake::FailProcessStarts(pl::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RunProgram(u"\\none.exe", nullptr), pl::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Log("CreateProcess"),
            (std::vector<std::string>{"CreateProcess \"\\Windows\\pelkmcfg.exe\" \"#x\" flags=0x0",
                                      "CreateProcess \"\\none.exe\" \"\" flags=0x0"}));
}

}  // namespace
