// Screen capture: "#SSCREEN" (in a worker thread, so the menu closes before the picture is
// taken) and "#ISSCREEN" (in the calling thread) save the whole screen as a 24-bit bitmap file
// named from a prefix, the date and the time, then play the notification sound.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "launcher/menu/menu_item.h"
#include "platform/device_status.h"
#include "platform/dib.h"

// Bytes of one pixel row of a DIB: rows are padded to whole 32-bit words.
std::uint64_t DibRowBytes(std::int64_t width, int bitsPerPixel);

// A device-independent bitmap of its own, of any bit depth, that can be written to a file.
// Failures are reported with a message box (ReportError).
class DibImage final {
 public:
  DibImage() = default;
  ~DibImage();
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;

  // Copies the header, its colour table and the pixels into a DIB section of its own and makes
  // a palette for it. False (nothing kept) when either is missing or no section can be made.
  bool SetBitmap(const pl::BITMAPINFO* info, const void* pixels);
  // Writes the bitmap file: the 14-byte file header, the header and colour table, the rows.
  // Nothing is written without an image.
  void Save(const char16_t* fileName) const;

 private:
  struct Info {
    pl::BITMAPINFOHEADER header;
    pl::RGBQUAD colours[256];
  };
  pl::HBITMAP bitmap_ = nullptr;
  Info info_{};
  void* pixels_ = nullptr;
  int colourCount_ = 0;
  pl::HGDIOBJ palette_ = nullptr;
};

// Takes the picture of the whole screen and writes it to the file.
void CaptureScreenToFile(const char16_t* fileName);

// prefix + ddMMyy + HHmmss + ".bmp"; nothing goes between the parts.
std::u16string CaptureFileName(const std::u16string& prefix, const pl::SYSTEMTIME& time);

// Set while the command line's own command runs: the process ends as soon as it returns, so no
// worker could outlive it and "#SSCREEN" captures in the calling thread.
extern bool commandLineCommand;

int SaveScreen(MenuItem& item);      // "#PATH(prefix)", "#TIME(delay in ms)"
int SaveScreenHere(MenuItem& item);  // the same, always in the calling thread
