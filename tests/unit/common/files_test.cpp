// Program folder, path kinds, file and folder sizes.
#include "common/files.h"
#include "common/text.h"
#include "platform/fake/system.h"
#include "platform/files.h"
#include "tests/unit/world_test.h"

namespace {

class FilesTest : public WorldTest {};

TEST_F(FilesTest, ModuleDirCutsBeforeTheLastBackslash) {
  const struct {
    const char16_t* module;
    const char16_t* dir;
  } cases[] = {
      {u"\\Windows\\pelksw.exe", u"\\Windows"},
      {u"\\Program Files\\pelk\\pelkmenu.exe", u"\\Program Files\\pelk"},
      {u"\\pelksw.exe", u""},
      {u"pelksw.exe", u""},
  };
  for (const auto& c : cases) {
    fake::SetModulePath(c.module);
    char16_t buffer[260] = u"junk";
    EXPECT_EQ(GetModuleDir(buffer, 260), StrLen(c.dir));
    EXPECT_EQ(std::u16string(buffer), c.dir);
  }
}

TEST_F(FilesTest, ModuleDirOfANameCutByTheBuffer) {
  fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
  char16_t buffer[18];  // "\Program Files\pe" fits: the dir is what precedes its last "\"
  EXPECT_EQ(GetModuleDir(buffer, 18), 14u);
  EXPECT_EQ(std::u16string(buffer), u"\\Program Files");
}

TEST_F(FilesTest, PathKinds) {
  WriteDeviceFile(u"\\Windows\\a.txt", "x");
  fake::MakeFolder(u"\\Storage Card");
  fake::SetAttributes(u"\\Storage Card", pl::FILE_ATTRIBUTE_TEMPORARY);
  EXPECT_EQ(GetPathKind(u"\\Windows\\a.txt"), PATH_FILE);
  EXPECT_EQ(GetPathKind(u"\\WINDOWS\\A.TXT"), PATH_FILE);  // names ignore case
  EXPECT_EQ(GetPathKind(u"\\Windows"), PATH_FOLDER);
  EXPECT_EQ(GetPathKind(u"\\Storage Card"), PATH_STORAGE_CARD);
  EXPECT_EQ(GetPathKind(u"\\nothing"), PATH_MISSING);
  EXPECT_EQ(GetPathKind(nullptr), PATH_MISSING);
}

TEST_F(FilesTest, FileSizeIsTheLow32BitsOfTheFirstEntry) {
  WriteDeviceFile(u"\\d\\a.bin", std::string(1234, 'x'));
  WriteDeviceFile(u"\\d\\big.bin", "x");
  fake::SetListedSize(u"\\d\\big.bin", 0x100000010ull);
  EXPECT_EQ(GetFileSize(u"\\d\\a.bin"), 1234u);
  EXPECT_EQ(GetFileSize(u"\\d\\big.bin"), 0x10u);
  EXPECT_EQ(GetFileSize(u"\\d\\*.bin"), 1234u);  // the first match of a pattern
  EXPECT_EQ(GetFileSize(u"\\d"), 0u);            // a folder
  EXPECT_EQ(GetFileSize(u"\\d\\none.bin"), 0u);
}

TEST_F(FilesTest, FolderSizeSumsFilesOfAllSubFoldersAndWraps) {
  WriteDeviceFile(u"\\f\\a.txt", std::string(10, 'x'));
  WriteDeviceFile(u"\\f\\sub\\b.txt", std::string(20, 'x'));
  WriteDeviceFile(u"\\f\\sub\\deeper\\c", std::string(30, 'x'));
  fake::MakeFolder(u"\\f\\empty");
  EXPECT_EQ(GetFolderSize(u"\\f"), 60u);
  EXPECT_EQ(GetFolderSize(u"\\f\\empty"), 0u);
  EXPECT_EQ(GetFolderSize(u"\\nothing"), 0u);

  fake::SetListedSize(u"\\f\\a.txt", 0xFFFFFFF6ull);  // the 32-bit sum wraps
  EXPECT_EQ(GetFolderSize(u"\\f"), 40u);
  fake::SetListedSize(u"\\f\\sub\\b.txt", 0x1'0000'0015ull);  // only the low 32 bits count
  EXPECT_EQ(GetFolderSize(u"\\f"), 41u);
}

}  // namespace
