// Screen capture: the bitmap file's header and sizes, its name from the date and time, the
// worker thread with its own copy of the command text, and the error texts.
#include <cstring>

#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/commands/screen_capture.h"
#include "platform/fake/device_status.h"
#include "platform/fake/dib.h"
#include "platform/fake/gdi.h"
#include "platform/fake/screen.h"
#include "platform/fake/sync.h"
#include "tests/unit/commands/commands_fixture.h"

namespace {

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

const pl::SYSTEMTIME kTwelfthMay2017{2017, 5, 5, 12, 14, 30, 5, 0};

class ScreenCapture : public CommandsTest {};

TEST_F(ScreenCapture, ScreenFilesAreTwentyFourBitsWithRowsPaddedToFourBytes) {
  const struct {
    int width, height;
    std::uint32_t row;
  } cases[] = {{240, 320, 720}, {241, 320, 724}, {480, 640, 1440}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Fresh();
    fake::SetScreen(c.width, c.height, 96, 96);
    CaptureScreenToFile(u"\\shot.bmp");
    const std::string file = ReadDeviceFile(u"\\shot.bmp");
    ASSERT_EQ(file.size(), 54u + c.height * c.row);
    EXPECT_EQ(U16(file, 0), 0x4D42);
    EXPECT_EQ(U32(file, 2), file.size());
    EXPECT_EQ(U32(file, 6), 0u) << "reserved";
    EXPECT_EQ(U32(file, 10), 54u);
    EXPECT_EQ(U32(file, 14), 40u);
    EXPECT_EQ(U32(file, 18), std::uint32_t(c.width));
    EXPECT_EQ(U32(file, 22), std::uint32_t(c.height));
    EXPECT_EQ(U16(file, 26), 1);
    EXPECT_EQ(U16(file, 28), 24);
    EXPECT_EQ(U32(file, 30), 0u) << "BI_RGB";
    EXPECT_EQ(U32(file, 34), c.height * c.row);
    for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(U32(file, at), 0u) << at;
  }
}

TEST_F(ScreenCapture, TheScreenIsCopiedIntoASectionAndEverythingIsReleased) {
  fake::SetScreen(240, 320, 96, 96);
  CaptureScreenToFile(u"\\shot.bmp");
  const std::vector<std::string> blits = Log("BitBlt");
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_NE(blits[0].find(" 0 0 240 320 "), std::string::npos) << blits[0];
  EXPECT_NE(blits[0].find(" 0 0 0xCC0020"), std::string::npos) << blits[0];
  EXPECT_EQ(Log("GetDC").size(), Log("ReleaseDC").size());
  EXPECT_EQ(Log("CreateCompatibleDC").size(), Log("DeleteDC").size());
  // Both sections and the palette go: one DeleteObject each, none refused.
  EXPECT_EQ(Log("DeleteObject").size(), 3u);
  EXPECT_EQ(fake::DibPixelBytes(), 0u) << "the pixels go with their sections";
  EXPECT_TRUE(Log("MessageBox").empty());
  for (const std::string& line : Log())
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

TEST_F(ScreenCapture, ABitmapWithAColourTableKeepsItAndItsPixels) {
  struct {
    pl::BITMAPINFOHEADER header;
    pl::RGBQUAD colours[256];
  } info{};
  info.header = {40, 3, 2, 1, 8, pl::BI_RGB, 0, 0, 0, 0, 0};
  for (int i = 0; i < 256; ++i) info.colours[i] = {pl::BYTE(i), 0, pl::BYTE(255 - i), 0};
  const std::uint8_t pixels[8] = {1, 2, 3, 0, 4, 5, 6, 0};  // two rows of 3 padded to 4
  {
    DibImage image;
    ASSERT_TRUE(image.SetBitmap(reinterpret_cast<const pl::BITMAPINFO*>(&info), pixels));
    image.Save(u"\\eight.bmp");
  }
  const std::string file = ReadDeviceFile(u"\\eight.bmp");
  const std::size_t headerSize = 40 + 4 * 256;
  ASSERT_EQ(file.size(), 14 + headerSize + 8);
  EXPECT_EQ(U32(file, 10), 14 + headerSize);
  EXPECT_EQ(U32(file, 34), 8u) << "image size filled in from the rows";
  EXPECT_EQ(U32(file, 54 + 4 * 7), 0x00F80007u) << "colour 7";
  EXPECT_EQ(file.substr(14 + headerSize), std::string(reinterpret_cast<const char*>(pixels), 8));
  EXPECT_EQ(Log("CreatePalette").size(), 1u);
  EXPECT_NE(Log("CreatePalette")[0].find("version=0x300 entries=256"), std::string::npos);
  EXPECT_EQ(Log("DeleteObject").size(), 2u) << "section and palette";
}

TEST_F(ScreenCapture, FailuresAreReportedWithTheirTexts) {
  const struct {
    const char* what;
    void (*fail)();
    const char16_t* file;
    const char* message;  // the box's text
  } cases[] = {
      {"no DC", [] { fake::FailGdiCall("GetDC", 1); }, u"\\a.bmp", "Unable to get DC\n"},
      {"no section of the image's own", [] { fake::FailDibCall("CreateDIBSection", 1); }, u"\\a.bmp",
       "CreateDIBSection failed\n"},
      {"no palette", [] { fake::FailDibCall("CreatePalette"); }, u"\\a.bmp",
       "Unable to create palette\n"},
      {"no folder", [] {}, u"\\Missing\\a.bmp", "File create error"},
      {"no name", [] {}, u"", "File save error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    fake::SetScreen(4, 4, 96, 96);
    c.fail();
    CaptureScreenToFile(c.file);
    const std::vector<std::string> boxes = Log("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("MessageBox owner=0 \"") + c.message + "\" \"\" style=0x10000 -> 1");
  }
}

TEST_F(ScreenCapture, FileNamesArePrefixDateAndTime) {
  EXPECT_EQ(CaptureFileName(u"\\My Documents\\shot_", kTwelfthMay2017),
            u"\\My Documents\\shot_120517143005.bmp");
  EXPECT_EQ(CaptureFileName(u"", kTwelfthMay2017), u"120517143005.bmp");
}

TEST_F(ScreenCapture, CaptureWaitsItsDelayThenNamesTheFileAndPlaysTheSound) {
  fake::SetScreen(4, 4, 96, 96);
  fake::SetLocalTime(kTwelfthMay2017);
  WriteDeviceFile(u"\\My Documents\\keep.txt", "");
  fake::OnSleep([](pl::DWORD) { fake::Log("(sleeping)"); });
  RunCommandString(u"#ISSCREEN #PATH(\\My Documents\\shot_) #TIME(3000)");
  EXPECT_NE(ReadDeviceFile(u"\\My Documents\\shot_120517143005.bmp"), "");
  const std::vector<std::string> steps = LogOf({"Sleep", "CreateFile", "PlaySound"});
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], "Sleep 3000");
  EXPECT_EQ(steps[1].rfind("CreateFile \\My Documents\\shot_120517143005.bmp", 0), 0u);
  EXPECT_EQ(steps[2], "PlaySound \"\\WINDOWS\\Infend.wav\" 0x3");
}

TEST_F(ScreenCapture, SettingsGiveThePrefixAndDelayWhenTheLineHasNone) {
  fake::SetScreen(4, 4, 96, 96);
  fake::SetLocalTime(kTwelfthMay2017);
  CopyTruncated(displaySettings.screenShotPath, kSettingsText, u"\\cap_");
  displaySettings.screenShotDelay = 250;
  CopyTruncated(displaySettings.notifySound, kSettingsText, u"\\click.wav");
  RunCommandString(u"#ISSCREEN");
  EXPECT_NE(ReadDeviceFile(u"\\cap_120517143005.bmp"), "");
  EXPECT_EQ(LogOf({"Sleep", "PlaySound"}),
            (std::vector<std::string>{"Sleep 250", "PlaySound \"\\click.wav\" 0x3"}));

  Fresh();  // the default is no delay and a bare name in the root
  fake::SetScreen(4, 4, 96, 96);
  fake::SetLocalTime(kTwelfthMay2017);
  RunCommandString(u"#ISSCREEN");
  EXPECT_NE(ReadDeviceFile(u"\\120517143005.bmp"), "");
  EXPECT_TRUE(Log("Sleep").empty());
}

TEST_F(ScreenCapture, SaveScreenCapturesInAWorkerWithItsOwnCopyOfTheCommand) {
  fake::SetScreen(4, 4, 96, 96);
  fake::SetLocalTime(kTwelfthMay2017);
  RunCommandString(u"#SSCREEN #PATH(\\w_)");  // the command's item is gone when this returns
  EXPECT_EQ(Log("CreateThread").size(), 1u);
  EXPECT_EQ(ReadDeviceFile(u"\\w_120517143005.bmp"), "") << "not before the worker runs";
  EXPECT_EQ(fake::RunThreads(), 1);
  EXPECT_NE(ReadDeviceFile(u"\\w_120517143005.bmp"), "");

  Fresh();  // a display-only run captures at once
  fake::SetScreen(4, 4, 96, 96);
  fake::SetLocalTime(kTwelfthMay2017);
  displaySettings.displayOnly = 1;
  RunCommandString(u"#SSCREEN #PATH(\\w_)");
  EXPECT_TRUE(Log("CreateThread").empty());
  EXPECT_NE(ReadDeviceFile(u"\\w_120517143005.bmp"), "");
}

}  // namespace
