// The launcher's deployment of the embedded watcher: writing, version check, replacement of an
// old copy (moved aside when in use), registration and starts.
#include "launcher/watcherlink/watcher_deploy.h"
#include "platform/fake/files.h"
#include "platform/fake/handles.h"
#include "platform/fake/resources.h"
#include "platform/fake/shell_folders.h"
#include "platform/fake/system.h"
#include "tests/unit/world_test.h"

namespace {

using Lines = std::vector<std::string>;

constexpr char16_t kPath[] = u"\\Windows\\pelksw.exe";
constexpr char16_t kOldCopy[] = u"\\Windows\\pelksw.old";
const std::string kEmbedded = std::string("MZ new watcher\0\x01\xFF", 17);

class DeployTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    fake::SetSpecialFolder(36, u"\\Windows");
    fake::MakeFolder(u"\\Windows");
    fake::SetResource(u"BIN", u"PELKSW", kEmbedded);
  }
  void Install(const std::string& bytes, pl::DWORD version) {
    WriteDeviceFile(kPath, bytes);
    fake::SetProcessExitCode(kPath, version);
  }
  // The command lines the watcher was started with.
  static Lines Starts() {
    Lines out;
    for (const std::string& l : Log("CreateProcess ")) {
      EXPECT_EQ(l.rfind("CreateProcess \"\\Windows\\pelksw.exe\" \"", 0), 0u) << l;
      auto open = l.find("\" \"") + 3;
      out.push_back(l.substr(open, l.rfind("\" flags=") - open));
    }
    return out;
  }
};

TEST_F(DeployTest, NoWatcherFileWritesTheEmbeddedOneAndRegistersIt) {
  EXPECT_EQ(DeployWatcher(1), 1);
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_EQ(Starts(), (Lines{"#register"}));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());  // the written file and the started process
}

TEST_F(DeployTest, OlderWatcherInUseIsMovedAsideAndReplaced) {
  Install("MZ old watcher", 8);
  // A running program can be renamed but not opened for writing.
  fake::SetAttributes(kPath, pl::FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(DeployWatcher(1), 1);
  EXPECT_EQ(ReadDeviceFile(kOldCopy), "MZ old watcher");
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_EQ(Starts(), (Lines{"#version", "#unload", "#register", "#register"}));
  EXPECT_EQ(Log("MoveFile \\Windows\\pelksw.exe "),
            (Lines{"MoveFile \\Windows\\pelksw.exe \\Windows\\pelksw.old"}));

  fake::SetProcessExitCode(kPath, 9);
  EXPECT_EQ(DeployWatcher(1), 1);
  EXPECT_FALSE(fake::FileExists(kOldCopy));  // the next registration deletes the old copy first
}

TEST_F(DeployTest, OlderWatcherNotInUseIsOverwrittenInPlace) {
  Install("MZ old watcher", 8);
  EXPECT_EQ(DeployWatcher(0), 1);
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_TRUE(Log("MoveFile \\Windows\\pelksw.exe ").empty()) << "nothing moved aside";
  EXPECT_EQ(Starts(), (Lines{"#version", "#unload", "#register"}));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());  // the version query's process included
}

TEST_F(DeployTest, CurrentWatcherIsWrittenAgainOnlyWhenForced) {
  Install("MZ current", 9);
  EXPECT_EQ(DeployWatcher(0), 1);
  EXPECT_EQ(ReadDeviceFile(kPath), "MZ current");
  EXPECT_EQ(Starts(), (Lines{"#version"}));
  EXPECT_EQ(DeployWatcher(1), 1);
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_EQ(Starts(), (Lines{"#version", "#version", "#register"}));
}

TEST_F(DeployTest, WatcherThatCannotReportItsVersionCountsAsZero) {
  Install("MZ broken", 9);
  fake::FailProcessStarts(5);
  EXPECT_EQ(QueryWatcherVersion(kPath), 0);
  EXPECT_EQ(StartWatcher(u"#register"), -1);
  EXPECT_EQ(DeployWatcher(0), 1);  // and so it is replaced
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
}

TEST_F(DeployTest, WithoutTheResourceNothingIsWrittenOrStarted) {
  fake::Reset();
  fake::SetSpecialFolder(36, u"\\Windows");
  fake::MakeFolder(u"\\Windows");
  EXPECT_EQ(ExtractWatcher(kPath), 0);
  EXPECT_EQ(StartWatcher(u"#install #stop"), -1);
  EXPECT_EQ(DeployWatcher(1), 0);
  EXPECT_TRUE(Starts().empty());
  EXPECT_FALSE(fake::FileExists(kPath));
}

TEST_F(DeployTest, StartWatcherExtractsAMissingFileFirst) {
  EXPECT_EQ(StartWatcher(u"#install #stop"), 0);
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_EQ(Starts(), (Lines{"#install #stop"}));
}

// The watcher is written beside its place and then put there: a write cut short (power loss,
// a reset, a full store) never leaves a part-written watcher at the watcher path, and a start
// that finds one left by an older launcher (empty, or short) writes it again.
TEST_F(DeployTest, AWriteCutShortLeavesTheOldFileAndAShortFileIsWrittenAgain) {
  Install("MZ old watcher", 8);
  fake::FillDisk();
  EXPECT_EQ(ExtractWatcher(kPath), 0);
  fake::FillDisk(false);
  EXPECT_EQ(ReadDeviceFile(kPath), "MZ old watcher");
  EXPECT_FALSE(fake::FileExists(u"\\Windows\\pelksw.exe.new")) << "the part-written copy goes";

  EXPECT_EQ(ExtractWatcher(kPath), 1);
  EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded);
  EXPECT_EQ(Log("MoveFileEx"),
            (Lines{"MoveFileEx \\Windows\\pelksw.exe.new \\Windows\\pelksw.exe flags=1"}));

  for (const std::string& left : {std::string(), kEmbedded.substr(0, 5)}) {
    Install(left, 0);
    EXPECT_EQ(StartWatcher(u"#install #stop"), 0);
    EXPECT_EQ(ReadDeviceFile(kPath), kEmbedded) << left.size() << " bytes left";
  }
  const std::size_t writes = Log("WriteFile").size();
  EXPECT_EQ(StartWatcher(u"#install #stop"), 0);
  EXPECT_EQ(Log("WriteFile").size(), writes) << "a whole watcher is not written again";
}

TEST_F(DeployTest, FileLockedReportsTheOpenError) {
  EXPECT_EQ(IsFileLocked(kPath), 0u);  // missing
  WriteDeviceFile(kPath, "x");
  EXPECT_EQ(IsFileLocked(kPath), 0u);
  fake::LockFile(kPath);
  EXPECT_EQ(IsFileLocked(kPath), pl::ERROR_SHARING_VIOLATION);
  EXPECT_EQ(ExtractWatcher(kPath), 0);
}

}  // namespace
