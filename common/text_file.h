// The one text line reader of the project (settings, menus, task lists, usage file).
// The encoding is detected once for the whole file: UTF-16LE with a byte-order mark; UTF-8 with
// or without a mark; otherwise (also when the bytes are not valid UTF-8) the system's ANSI code
// page.
// ReadLine hands out text as the platform's wide fgetws in text mode does: "\r\n" arrives as
// "\n"; each read delivers at most capacity - 1 characters and stops after a "\n", which it
// includes, so a longer line comes as several pieces and callers remove "\n" and "\r".
// The file is decoded and its line ends folded in one pass when it opens; NextPiece then hands
// out the same pieces in place, without copying them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/banned.h"
#include "platform/utf8.h"  // EncodeUtf8, for the callers that write text

// The capacity every reader of a line file hands to a read, as fgetws into 255 characters:
// a piece holds at most 254 characters.
constexpr std::size_t kReadPiece = 255;

enum class TextOpen {
  kRead,        // "rt": the file must exist and be readable
  kReadUpdate,  // "r+t": it must also be writable (a read-only or locked file does not open)
};

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Reads and decodes the whole file; false (and nothing to read) if it does not open.
  bool Open(const char16_t* path, TextOpen mode);
  // The next piece into buffer (capacity characters, terminator included); returns its length,
  // 0 at the end (a piece is never empty).
  std::size_t ReadLine(char16_t* buffer, std::size_t capacity);
  // The piece ReadLine would give, terminated in the reader's own text: the caller may change
  // its characters (and its terminator) until the next read. At the end, 0 and an empty piece.
  std::size_t NextPiece(char16_t*& piece, std::size_t capacity);
  // DropLineBreaks of one of its pieces, at once for a file without carriage returns and zeros
  // (where only the last "\n" can go).
  std::size_t DropBreaks(char16_t* piece, std::size_t length) const;

 private:
  std::unique_ptr<char16_t[]> text_;  // size_ characters and a terminator
  std::size_t size_ = 0;
  std::size_t next_ = 0;
  std::vector<std::uint32_t> feeds_;  // where the text's line feeds stand, in order
  std::size_t nextFeed_ = 0;          // none before it stands at or after next_
  char16_t held_ = 0;  // the character the last piece's terminator stands on
  bool plain_ = false;  // no carriage return and no zero in the text
};

// Takes the line feeds and carriage returns out of a piece of `length` characters, in place,
// and ends it at the first terminator it holds; returns the length left (terminated there).
std::size_t DropLineBreaks(char16_t* piece, std::size_t length);

// The characters of file bytes, by the rules above (byte-order marks dropped; no line-end
// translation).
std::u16string DecodeText(const std::string& bytes);

