// Findings about a configuration, reported by the parsers while they read it, for the
// configuration checker. The programs install no sink, so they stay silent: nothing is built
// or kept then, and callers test FindingsWanted() before they compose a message.
#pragma once
#include <string>
#include <string_view>

struct Finding {
  std::u16string file;
  int line = 0;  // 0: the file as a whole
  std::u16string message;
};

using FindingSink = void (*)(const Finding& finding);

// Null (the programs' state) turns every report into nothing.
void SetFindingSink(FindingSink sink);
bool FindingsWanted();

// The file and line the readers are at; Report speaks of this place.
struct FindingPlace {
  std::u16string file;
  int line = 0;
};
FindingPlace& CurrentPlace();

void Report(const std::u16string& message);

// Keeps CurrentPlace().line at the file line of each piece a line reader hands out (the place's
// line starts at 0 for a new file) and reports a piece that continues a line cut at `limit`
// characters. `continues` carries between the pieces of one file, starting false.
void NotePiece(const char16_t* piece, std::size_t limit, bool& continues);

// Reports an "(" of the line that no ")" closes.
void CheckBrackets(const char16_t* line);

// Reports a line that begins with "#" and matches no row of a keyword table: with the nearest of
// the known keywords (their trailing blank or "(" left out) when one is near.
void ReportUnknownKeyword(const char16_t* line, const std::u16string* known, std::size_t count);

// The known word nearest to `word` without regard to case (at most two edits, and fewer than
// the word's length), or "" when none is that near.
std::u16string NearestWord(const std::u16string& word, const std::u16string* known,
                           std::size_t count);

// A keyword as ReportUnknownKeyword knows it: its trailing blanks and "(" left out.
std::u16string KeywordWord(std::u16string_view keyword);
