// Findings about a configuration, reported by the parsers while they read it, for the
// configuration checker. The programs install no sink, so they stay silent: nothing is built
// or kept then, and callers test FindingsWanted() before they compose a message.
#pragma once
#include <cstdint>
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
// A finding about another place than the current one (a line that a later one overrides).
void ReportAt(const FindingPlace& place, const std::u16string& message);

// Keeps CurrentPlace().line at the file line of each piece a line reader hands out (the place's
// line starts at 0 for a new file) and reports a piece that continues a line cut at `limit`
// characters, and a zero character among the piece's `length` (the readers end the line there).
// `continues` carries between the pieces of one file, starting false.
void NotePiece(const char16_t* piece, std::size_t length, std::size_t limit, bool& continues);

// Reports a line that begins with blanks before a "#": no keyword begins it, so it is skipped.
void CheckLeadingBlank(const char16_t* line);

// Reports `length` characters at `text` that do not read whole as a signed decimal number
// (blanks around it allowed); `value` is what the programs read from it.
void CheckNumberText(const char16_t* text, std::size_t length, std::int32_t value);

// Reports a path written in a file that names a drive ("C:\..."): the device has no drives.
void CheckDevicePath(const std::u16string& path);

// Reports each "#WORD(" at the outer level of `line` after its first word that is none of
// `known` (written with their "#" and without the "("), with the nearest when one is near.
void CheckLineParts(const char16_t* line, const std::u16string* known, std::size_t count);

// Program and picture files lie on the device: a checker that sees the device's files (the
// Windows one, beside the launcher) wants them checked; one that reads a configuration folder
// does not, as the folder holds none of them.
void SetDeviceFilesChecked(bool checked);

// Reports a device path ("\..."; others are left to the shell's search) that names nothing, as
// "<what> not found: <path>", when device files are checked.
void CheckDeviceFile(const std::u16string& path, const char16_t* what);

// An "#ICON" value: a picture file, a library before "?" and the picture's number, or only a
// number of the stock pictures; its file is checked as a device file.
void CheckIconSpec(const std::u16string& spec);

// A picture named in the settings, looked up as the launcher does: as named, else in the
// program folder. A name without a leading "\" is checked by every checker, a device path only
// when device files are checked.
void CheckSettingsPicture(const char16_t* name);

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
