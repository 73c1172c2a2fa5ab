// PictureHolder: the memory context made once, the tiling and stretching copies, ownership of
// the bitmap, and failures part-way.
#include "common/picture_holder.h"
#include "platform/fake/gdi.h"
#include "platform/gdi.h"
#include "tests/unit/world_test.h"

namespace {

using fake::HandleText;

class PictureHolderTest : public WorldTest {
 protected:
  const pl::HDC target = reinterpret_cast<pl::HDC>(std::uintptr_t(77));
};

TEST_F(PictureHolderTest, TilesWholeBitmapsFromTheOrigin) {
  PictureHolder holder;
  pl::HBITMAP bitmap = fake::MakeBitmap(16, 10);
  ASSERT_TRUE(holder.Attach(bitmap));
  ASSERT_TRUE(holder.Draw(target, 5, 7, 40, 15, pl::SRCCOPY, PictureMode::kTile));

  const std::string mem = HandleText(holder.memoryDc);
  const std::string blit = " 16 10 " + mem + " 0 0 0xCC0020";
  EXPECT_EQ(Log("BitBlt"), (std::vector<std::string>{
                               "BitBlt 77 5 7" + blit, "BitBlt 77 21 7" + blit,
                               "BitBlt 77 37 7" + blit, "BitBlt 77 5 17" + blit,
                               "BitBlt 77 21 17" + blit, "BitBlt 77 37 17" + blit}));
  EXPECT_EQ(fake::SelectedObject(holder.memoryDc), pl::Gdi(bitmap));
  EXPECT_EQ(Log("ReleaseDC").size(), 1u);  // the screen context went back at once
}

TEST_F(PictureHolderTest, MemoryContextIsMadeOnTheFirstDrawOnly) {
  PictureHolder holder;
  holder.Attach(fake::MakeBitmap(8, 8));
  EXPECT_EQ(holder.memoryDc, nullptr);
  holder.Draw(target, 0, 0, 8, 8, pl::SRCCOPY, PictureMode::kTile);
  holder.Draw(target, 0, 0, 8, 8, pl::SRCCOPY, PictureMode::kTile);
  EXPECT_EQ(Log("CreateCompatibleDC").size(), 1u);
  EXPECT_EQ(Log("GetDC").size(), 1u);
}

TEST_F(PictureHolderTest, StretchIsOneCopyOfTheWholeBitmap) {
  PictureHolder holder;
  holder.Attach(fake::MakeBitmap(16, 10));
  ASSERT_TRUE(holder.Draw(target, 3, 4, 100, 50, pl::SRCCOPY, PictureMode::kStretch));
  EXPECT_EQ(Log("StretchBlt"), std::vector<std::string>{"StretchBlt 77 3 4 100 50 " +
                                                        HandleText(holder.memoryDc) +
                                                        " 0 0 16 10 0xCC0020"});
  EXPECT_TRUE(Log("BitBlt").empty());
}

TEST_F(PictureHolderTest, FailingCopyEndsTheDrawing) {
  PictureHolder holder;
  holder.Attach(fake::MakeBitmap(10, 10));
  fake::FailGdiCall("BitBlt", 1);
  EXPECT_FALSE(holder.Draw(target, 0, 0, 30, 30, pl::SRCCOPY, PictureMode::kTile));
  EXPECT_EQ(Log("BitBlt").size(), 2u);  // the second copy failed; no third
}

TEST_F(PictureHolderTest, DrawFailsWithoutABitmapSize) {
  PictureHolder holder;
  EXPECT_FALSE(holder.Draw(target, 0, 0, 10, 10, pl::SRCCOPY, PictureMode::kTile));
  holder.Attach(fake::MakeBitmap(10, 10));
  fake::FailGdiCall("GetObject");
  EXPECT_FALSE(holder.Draw(target, 0, 0, 10, 10, pl::SRCCOPY, PictureMode::kTile));
  EXPECT_TRUE(Log("GetDC").empty());
}

TEST_F(PictureHolderTest, AttachReplacesAndDeletesThePreviousBitmap) {
  PictureHolder holder;
  EXPECT_FALSE(holder.Attach(nullptr));
  pl::HBITMAP first = fake::MakeBitmap(4, 4), second = fake::MakeBitmap(6, 6);
  holder.Attach(first);
  holder.Draw(target, 0, 0, 4, 4, pl::SRCCOPY, PictureMode::kTile);
  pl::HGDIOBJ stock = holder.oldBitmap;
  ASSERT_TRUE(holder.Attach(second));
  EXPECT_FALSE(fake::GdiObjectExists(pl::Gdi(first)));  // deselected first, so deletable
  EXPECT_EQ(fake::SelectedObject(holder.memoryDc), pl::Gdi(second));
  EXPECT_EQ(holder.oldBitmap, stock);

  fake::FailGdiCall("SelectObject", 1);  // putting the stock bitmap back works, the new fails
  EXPECT_FALSE(holder.Attach(fake::MakeBitmap(2, 2)));
}

TEST_F(PictureHolderTest, ReleasePutsTheOldBitmapBackAndDeletesEverything) {
  pl::HBITMAP bitmap = fake::MakeBitmap(4, 4);
  pl::HDC mem;
  {
    PictureHolder holder;
    holder.Attach(bitmap);
    holder.Draw(target, 0, 0, 4, 4, pl::SRCCOPY, PictureMode::kTile);
    mem = holder.memoryDc;
    holder.Release();
    EXPECT_EQ(holder.bitmap, nullptr);
    EXPECT_EQ(holder.memoryDc, nullptr);
    EXPECT_EQ(holder.oldBitmap, nullptr);
    holder.Attach(fake::MakeBitmap(2, 2));
  }  // the destructor releases the second bitmap
  EXPECT_FALSE(fake::DcExists(mem));
  EXPECT_FALSE(fake::GdiObjectExists(pl::Gdi(bitmap)));
  EXPECT_EQ(Log("DeleteObject").size(), 2u);
  for (const auto& line : Log()) EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

}  // namespace
