// The screen as a 24-bit bitmap file, and the bitmap holder that writes it.
#include "launcher/commands/screen_capture.h"

#include <cstring>
#include <memory>
#include <new>

#include "common/message_box.h"
#include "launcher/menu/menu_text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sync.h"

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr pl::WORD kPaletteVersion = 0x300;

int ColourCount(const pl::BITMAPINFOHEADER& h) {
  switch (h.biBitCount) {
    case 1: return 2;
    case 2: return 4;
    case 4: return 16;
    case 8: return 256;
    case 16:
    case 32: return h.biCompression == pl::BI_BITFIELDS ? 3 : 0;
    default: return 0;
  }
}

std::uint64_t ImageBytes(const pl::BITMAPINFOHEADER& h) {
  const std::int64_t height = h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight;
  return DibRowBytes(h.biWidth, h.biBitCount) * std::uint64_t(height);
}

void Put16(std::uint8_t* at, std::uint32_t v) {
  at[0] = std::uint8_t(v);
  at[1] = std::uint8_t(v >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t v) {
  Put16(at, v);
  Put16(at + 2, v >> 16);
}

// A palette of the image's own colours, or for images without a colour table 256 colours
// spread evenly: 3 bits of red, 3 of green, 2 of blue.
pl::HGDIOBJ MakePalette(const pl::RGBQUAD* colours, int count) {
  const bool own = count > 0 && count <= 256 && colours;
  const int entries = own ? count : 256;
  std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[
      sizeof(pl::LOGPALETTE) + sizeof(pl::PALETTEENTRY) * std::size_t(entries)]);
  if (!block) return nullptr;
  auto* palette = reinterpret_cast<pl::LOGPALETTE*>(block.get());
  palette->palVersion = kPaletteVersion;
  palette->palNumEntries = pl::WORD(entries);
  for (int i = 0; i < entries; ++i) {
    pl::PALETTEENTRY& e = palette->palPalEntry[i];
    if (own) {
      e = {colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
    } else {
      e = {pl::BYTE((i >> 5) * 255 / 7), pl::BYTE(((i >> 2) & 7) * 255 / 7),
           pl::BYTE((i & 3) * 255 / 3), 0};
    }
  }
  return pl::CreatePalette(palette);
}

void WriteAll(pl::HANDLE file, const void* data, std::uint64_t bytes) {
  pl::DWORD written = 0;
  pl::WriteFile(file, data, pl::DWORD(bytes), &written, nullptr);  // write errors are ignored
}

void CaptureScreen(const std::u16string& commandText) {
  std::u16string prefix = Bracketed(u"#PATH", commandText);
  if (prefix.empty()) prefix = displaySettings.screenShotPath;
  const std::u16string delayText = Bracketed(u"#TIME", commandText);
  const std::int32_t delay =
      delayText.empty() ? displaySettings.screenShotDelay : ReadSettingsNumber(delayText.c_str());
  if (delay > 0) pl::Sleep(pl::DWORD(delay));
  pl::SYSTEMTIME now{};
  pl::GetLocalTime(&now);
  CaptureScreenToFile(CaptureFileName(prefix, now).c_str());
  // The process of a command-line command ends as soon as the command returns: a sound played
  // asynchronously would be cut off, and its player thread ended in the middle of its work
  // (which crashes the process's end), so there the sound is played to its end first.
  const pl::DWORD soundFlags =
      commandLineCommand ? pl::SND_NODEFAULT : pl::SND_ASYNC | pl::SND_NODEFAULT;
  pl::PlaySoundW(displaySettings.notifySound, nullptr, soundFlags);
}

// The worker owns its copy of the command text.
pl::DWORD PELK_WINAPI CaptureWorker(void* parameter) {
  std::unique_ptr<std::u16string> commandText(static_cast<std::u16string*>(parameter));
  CaptureScreen(*commandText);
  return 0;
}

}  // namespace

std::uint64_t DibRowBytes(std::int64_t width, int bitsPerPixel) {
  if (width <= 0 || bitsPerPixel <= 0) return 0;
  return (std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 31) / 32 * 4;
}

DibImage::~DibImage() {
  if (bitmap_) pl::DeleteObject(pl::Gdi(bitmap_));
  if (palette_) pl::DeleteObject(palette_);
}

bool DibImage::SetBitmap(const pl::BITMAPINFO* info, const void* pixels) {
  if (!info || !pixels || bitmap_) return false;
  Info copy{};
  copy.header = info->bmiHeader;
  const int colours = ColourCount(copy.header);
  std::memcpy(copy.colours, info->bmiColors, sizeof(pl::RGBQUAD) * std::size_t(colours));

  pl::HDC screen = pl::GetDC(nullptr);
  if (!screen) {
    ReportError(u"Unable to get DC\n");
    return false;
  }
  void* bits = nullptr;
  pl::HBITMAP section = pl::CreateDIBSection(
      screen, reinterpret_cast<const pl::BITMAPINFO*>(&copy), pl::DIB_RGB_COLORS, &bits, nullptr, 0);
  pl::ReleaseDC(nullptr, screen);
  if (!section || !bits) {
    if (section) pl::DeleteObject(pl::Gdi(section));
    ReportError(u"CreateDIBSection failed\n");
    return false;
  }
  // The section holds exactly the rows of the header; a larger stated size is not copied.
  const std::uint64_t sectionBytes = ImageBytes(copy.header);
  if (copy.header.biSizeImage == 0 || copy.header.biSizeImage > sectionBytes)
    copy.header.biSizeImage = pl::DWORD(sectionBytes);
  std::memcpy(bits, pixels, copy.header.biSizeImage);

  bitmap_ = section;
  pixels_ = bits;
  info_ = copy;
  colourCount_ = colours;
  const bool colourTable = copy.header.biBitCount <= 8;
  palette_ = MakePalette(colourTable ? info_.colours : nullptr, colourTable ? colours : 0);
  if (!palette_) ReportError(u"Unable to create palette\n");
  return true;
}

void DibImage::Save(const char16_t* fileName) const {
  if (!fileName || !*fileName) {
    ReportError(u"File save error");
    return;
  }
  if (!bitmap_) return;
  pl::HANDLE file = pl::CreateFileW(fileName, pl::GENERIC_WRITE, 0, nullptr, pl::CREATE_ALWAYS,
                                    pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) {
    ReportError(u"File create error");
    return;
  }
  const std::uint32_t infoBytes =
      sizeof(pl::BITMAPINFOHEADER) + sizeof(pl::RGBQUAD) * std::uint32_t(colourCount_);
  std::uint8_t fileHeader[kFileHeaderBytes] = {};
  Put16(fileHeader, 0x4D42);  // "BM"
  Put32(fileHeader + 2, kFileHeaderBytes + infoBytes + info_.header.biSizeImage);
  Put32(fileHeader + 10, kFileHeaderBytes + infoBytes);
  WriteAll(file, fileHeader, kFileHeaderBytes);
  WriteAll(file, &info_, infoBytes);
  WriteAll(file, pixels_, info_.header.biSizeImage);
  pl::CloseHandle(file);
}

void CaptureScreenToFile(const char16_t* fileName) {
  const int width = pl::GetSystemMetrics(pl::SM_CXSCREEN);
  const int height = pl::GetSystemMetrics(pl::SM_CYSCREEN);
  pl::HDC screen = pl::GetDC(nullptr);
  if (!screen) return;
  pl::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(pl::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = pl::BI_RGB;
  info.bmiHeader.biSizeImage = pl::DWORD(ImageBytes(info.bmiHeader));
  void* bits = nullptr;
  pl::HBITMAP section =
      pl::CreateDIBSection(screen, &info, pl::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section) {
    if (pl::HDC memory = pl::CreateCompatibleDC(screen)) {
      pl::HGDIOBJ previous = pl::SelectObject(memory, pl::Gdi(section));
      pl::BitBlt(memory, 0, 0, width, height, screen, 0, 0, pl::SRCCOPY);
      DibImage image;
      if (image.SetBitmap(&info, bits)) image.Save(fileName);
      if (previous) pl::SelectObject(memory, previous);
      pl::DeleteDC(memory);
    }
    pl::DeleteObject(pl::Gdi(section));
  }
  pl::ReleaseDC(nullptr, screen);
}

std::u16string CaptureFileName(const std::u16string& prefix, const pl::SYSTEMTIME& time) {
  char16_t date[16] = {};
  char16_t clock[16] = {};
  pl::GetDateFormatW(pl::LOCALE_USER_DEFAULT, 0, &time, u"ddMMyy", date, 16);
  pl::GetTimeFormatW(pl::LOCALE_USER_DEFAULT, 0, &time, u"HHmmss", clock, 16);
  return prefix + date + clock + u".bmp";
}

bool commandLineCommand = false;

int SaveScreen(MenuItem& item) {
  if (displaySettings.displayOnly == 1 || commandLineCommand) return SaveScreenHere(item);
  // Without a worker the picture is still taken, here.
  auto* commandText = new (std::nothrow) std::u16string(item.commandText);
  if (!commandText) return SaveScreenHere(item);
  pl::HANDLE worker = pl::CreateThread(nullptr, 0, CaptureWorker, commandText, 0, nullptr);
  if (!worker) {
    delete commandText;
    return SaveScreenHere(item);
  }
  pl::CloseHandle(worker);
  return 0;
}

int SaveScreenHere(MenuItem& item) {
  CaptureScreen(item.commandText);
  return 0;
}
