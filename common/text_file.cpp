// Text files: the whole file is read through the seam, decoded once with its line ends folded,
// and handed out in fgetws-sized pieces.
#include "common/text_file.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/findings.h"
#include "common/text.h"
#include "platform/utf8.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/sync.h"

namespace {

// Bytes of the system's ANSI code page, as the device's own text calls read them. (No text file
// of a device comes near 2 GB: the count is cut to an int.)
std::u16string FromAnsiCodePage(const unsigned char* p, std::size_t n) {
  const char* bytes = reinterpret_cast<const char*>(p);
  const int count = n > std::size_t(INT_MAX) ? INT_MAX : int(n);
  if (count == 0) return {};
  const int length = pl::MultiByteToWideChar(pl::CP_ACP, 0, bytes, count, nullptr, 0);
  if (length <= 0) return {};
  std::u16string out(std::size_t(length), u'\0');
  out.resize(std::size_t(pl::MultiByteToWideChar(pl::CP_ACP, 0, bytes, count, &out[0], length)));
  return out;
}

// What decoding notes of the text on the way: how many carriage returns and zeros it keeps,
// and (when line ends are folded) where each line feed stands, in order.
struct Marks {
  std::size_t loose = 0;
  std::vector<std::uint32_t> feeds;
};

// Writes one decoded character; with kFold a "\r\n" pair is written as "\n" (text mode).
template <bool kFold>
inline void Put(char16_t*& out, const char16_t* begin, char16_t c, Marks& marks) {
  if (kFold && c == u'\n') {
    if (out > begin && out[-1] == u'\r') {
      out[-1] = u'\n';
      --marks.loose;
      marks.feeds.push_back(std::uint32_t(out - 1 - begin));
      return;
    }
    marks.feeds.push_back(std::uint32_t(out - begin));
  }
  marks.loose += c == u'\r' || c == 0;
  *out++ = c;
}

// Eight ASCII bytes, as one word, into eight UTF-16 units (written so that compilers widen
// them in one vector step where the target has one).
inline void WidenEight(std::uint64_t word, char16_t* out) {
  unsigned char bytes[8];
  std::memcpy(bytes, &word, sizeof bytes);
  char16_t units[8];
  for (int k = 0; k < 8; ++k) units[k] = bytes[k];
  std::memcpy(out, units, sizeof units);
}

// The index of the lowest byte whose top bit is set in `marked` (which has one): that bit
// alone, moved to the byte's lowest bit, shifts the byte indexes 7..0 so that the top byte
// holds the index.
inline std::size_t FirstMarkedByte(std::uint64_t marked) {
  return std::size_t((((marked & (0 - marked)) >> 7) * 0x0001020304050607ull) >> 56);
}

// Strict UTF-8 into `begin`, which has room for n units; false if invalid.
template <bool kFold>
bool FromUtf8(const unsigned char* p, std::size_t n, char16_t* begin, char16_t*& out,
              Marks& marks) {
  out = begin;
  for (std::size_t i = 0; i < n;) {
    // Printable ASCII bytes (no line break or zero among them), most of every text file, go
    // eight at a time: all eight are written, and those before the first other byte are kept
    // (the rest is written again). A byte below 0x0E borrows a top bit it did not have; the
    // lowest marked byte is always a true one.
    if (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      const std::uint64_t low = (word - 0x0E0E0E0E0E0E0E0Eull) & ~word;
      const std::uint64_t marked = (word | low) & 0x8080808080808080ull;
      WidenEight(word, out);
      const std::size_t plain = marked ? FirstMarkedByte(marked) : 8;
      out += plain;
      i += plain;
      if (plain == 8) continue;
      // The usual line end, "\r\n", written as Put writes the pair.
      if (kFold && i + 1 < n && p[i] == '\r' && p[i + 1] == '\n') {
        marks.feeds.push_back(std::uint32_t(out - begin));
        *out++ = u'\n';
        i += 2;
        continue;
      }
    }
    const unsigned char b = p[i];
    if (b < 0x80) {
      Put<kFold>(out, begin, char16_t(b), marks);
      ++i;
      continue;
    }
    char32_t c;
    const std::size_t length = DecodeUtf8Sequence(p + i, n - i, c);
    if (!length) return false;
    PutUtf16(out, c);
    i += length;
  }
  return true;
}

// The characters of file bytes in one pass, into a new buffer with a terminator after them;
// returns their count, and in `marks` what was noted of them.
template <bool kFold>
std::size_t Decode(std::string_view bytes, std::unique_ptr<char16_t[]>& text, Marks& marks) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  char16_t* out;
  marks = {};
  // Room for a line feed every 16 bytes at once: growing the list from nothing as they come
  // copies it a dozen times.
  if (kFold) marks.feeds.reserve(n / 16);
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    text.reset(new char16_t[(n - 2) / 2 + 1]);
    out = text.get();
    for (std::size_t i = 2; i + 1 < n; i += 2)
      Put<kFold>(out, text.get(), char16_t(p[i] | (p[i + 1] << 8)), marks);
  } else {
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
      p += 3;
      n -= 3;
    }
    // A UTF-8 character takes at least as many bytes as UTF-16 units.
    text.reset(new char16_t[n + 1]);
    if (!FromUtf8<kFold>(p, n, text.get(), out, marks)) {
      const std::u16string ansi = FromAnsiCodePage(p, n);
      if (ansi.size() > n) text.reset(new char16_t[ansi.size() + 1]);
      out = text.get();
      marks = {};
      for (char16_t c : ansi) Put<kFold>(out, text.get(), c, marks);
    }
  }
  *out = 0;
  return std::size_t(out - text.get());
}

// Text of mostly ASCII characters as UTF-16LE: a zero in most odd bytes, none in the even ones.
bool LooksLikeUtf16WithoutMark(std::string_view bytes) {
  if (bytes.size() < 2 || (bytes[0] == '\xFF' && bytes[1] == '\xFE')) return false;
  std::size_t oddZeros = 0, evenZeros = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    evenZeros += bytes[i] == 0;
    oddZeros += bytes[i + 1] == 0;
  }
  return evenZeros == 0 && oddZeros * 2 > bytes.size() / 2;
}

}  // namespace

std::u16string DecodeText(const std::string& bytes) {
  std::unique_ptr<char16_t[]> text;
  Marks marks;
  const std::size_t size = Decode<false>(bytes, text, marks);
  return std::u16string(text.get(), size);
}

bool TextFile::Open(const char16_t* path, TextOpen mode) {
  text_.reset();
  feeds_.clear();
  size_ = next_ = nextFeed_ = 0;
  plain_ = false;
  const pl::DWORD access =
      pl::GENERIC_READ | (mode == TextOpen::kReadUpdate ? pl::GENERIC_WRITE : 0);
  pl::HANDLE file = pl::CreateFileW(path, access, pl::FILE_SHARE_READ | pl::FILE_SHARE_WRITE,
                                    nullptr, pl::OPEN_EXISTING, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return false;
  // Room for the size the file has now and one byte more, so that the end shows in the second
  // read; a file that grew meanwhile gets more room.
  pl::DWORD high = 0;
  const pl::DWORD size = pl::GetFileSize(file, &high);
  std::size_t room = size != 0xFFFFFFFF && high == 0 ? std::size_t(size) + 1 : 16384;
  std::unique_ptr<char[]> buffer(new char[room]);
  std::size_t length = 0;
  pl::DWORD got = 0;
  while (pl::ReadFile(file, &buffer[length], pl::DWORD(room - length), &got, nullptr) && got > 0) {
    length += got;
    if (length < room) continue;
    std::unique_ptr<char[]> more(new char[room * 2]);
    std::copy_n(buffer.get(), length, more.get());
    buffer = std::move(more);
    room *= 2;
  }
  pl::CloseHandle(file);
  const std::string_view bytes(buffer.get(), length);
  if (FindingsWanted() && LooksLikeUtf16WithoutMark(bytes))
    Report(u"UTF-16 text without a byte-order mark: it is read as 8-bit text");
  Marks marks;
  size_ = Decode<true>(bytes, text_, marks);
  plain_ = marks.loose == 0;
  feeds_ = std::move(marks.feeds);
  held_ = text_[0];
  return true;
}

std::size_t DropLineBreaks(char16_t* piece, std::size_t length) {
  // All three lie below every printable unit: whole words of units above them are passed at once.
  std::size_t end = 0;
  while (end + 4 <= length && !AnyUnitBelow(FourUnits(piece + end), u'\r' + 1)) end += 4;
  const auto isBreakOrEnd = [](char16_t c) {
    return c <= u'\r' && (c == u'\n' || c == u'\r' || c == 0);
  };
  end = std::size_t(std::find_if(piece + end, piece + length, isBreakOrEnd) - piece);
  for (std::size_t i = end; i < length && piece[i]; ++i)
    if (!isBreakOrEnd(piece[i])) piece[end++] = piece[i];
  piece[end] = 0;
  return end;
}

std::size_t TextFile::DropBreaks(char16_t* piece, std::size_t length) const {
  if (!plain_) return DropLineBreaks(piece, length);
  if (length > 0 && piece[length - 1] == u'\n') piece[--length] = 0;
  return length;
}

std::size_t TextFile::ReadLine(char16_t* buffer, std::size_t capacity) {
  char16_t* piece;
  const std::size_t n = NextPiece(piece, capacity);
  if (capacity > 0) std::copy_n(piece, n + 1, buffer);
  return n;
}

std::size_t TextFile::NextPiece(char16_t*& piece, std::size_t capacity) {
  if (!text_) {
    held_ = 0;
    piece = &held_;
    return 0;
  }
  text_[next_] = held_;
  const std::size_t limit = capacity < 2 ? 0 : std::min(size_ - next_, capacity - 1);
  char16_t* const begin = &text_[next_];
  while (nextFeed_ < feeds_.size() && feeds_[nextFeed_] < next_) ++nextFeed_;
  char16_t* const end = nextFeed_ < feeds_.size() && feeds_[nextFeed_] - next_ < limit
                            ? &text_[feeds_[nextFeed_] + 1]
                            : begin + limit;
  piece = begin;
  next_ = std::size_t(end - text_.get());
  held_ = *end;
  *end = 0;
  return std::size_t(end - begin);
}
