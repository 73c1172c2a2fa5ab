// The findings sink and the nearest-word search of "did you mean" messages.
#include "common/findings.h"

#include <algorithm>
#include <vector>

#include "common/files.h"
#include "common/format.h"
#include "common/text.h"

namespace {

// Null means that nobody wants findings: the checks then return at once, so the readers that call
// them can do so in every program.
FindingSink sink = nullptr;
bool deviceFilesChecked = false;

// Edit distance (insert, delete, replace, swap of neighbours) of the lowered words.
std::size_t Distance(const std::u16string& a, const std::u16string& b) {
  // d[i][j] is the distance between the first i characters of a and the first j of b, so the
  // answer is the last cell. Row and column 0 stand for the empty word and cost one step a
  // character.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = LowerChar(a[i - 1]) == LowerChar(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      // Two swapped neighbours cost one step instead of two replacements: "#MNEU" is at distance 1
      // from "#MENU".
      if (i > 1 && j > 1 && LowerChar(a[i - 1]) == LowerChar(b[j - 2]) &&
          LowerChar(a[i - 2]) == LowerChar(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

void SetFindingSink(FindingSink newSink) { sink = newSink; }
bool FindingsWanted() { return sink != nullptr; }

// One place shared by the whole program. Readers set it as they go, and Report stamps each message
// with it, so it must be right before a check runs.
FindingPlace& CurrentPlace() {
  static FindingPlace place;
  return place;
}

void Report(const std::u16string& message) {
  if (!sink) return;
  const FindingPlace& place = CurrentPlace();
  sink(Finding{place.file, place.line, message});
}

void ReportAt(const FindingPlace& place, const std::u16string& message) {
  if (sink) sink(Finding{place.file, place.line, message});
}

void SetDeviceFilesChecked(bool checked) { deviceFilesChecked = checked; }

void CheckDeviceFile(const std::u16string& path, const char16_t* what) {
  // Only full device paths are looked up; a name without a leading "\" is left alone.
  if (!sink || !deviceFilesChecked || path.empty() || path[0] != u'\\') return;
  if (GetPathKind(path.c_str()) == PATH_MISSING)
    Report(std::u16string(what) + u" not found: " + path);
}

void CheckIconSpec(const std::u16string& spec) {
  if (!sink || !deviceFilesChecked) return;
  // The file name ends before the first "?"; without one, find gives npos and the whole text is
  // taken.
  CheckDeviceFile(spec.substr(0, spec.find(u'?')), u"picture file");
}

void CheckSettingsPicture(const char16_t* name) {
  if (!sink || !*name || GetPathKind(name) == PATH_FILE) return;
  if (GetPathKind(ProgramFolderFile(name).c_str()) == PATH_FILE) return;
  // The name was found neither as given nor in the program folder. One with a leading "\" may lie
  // on the device, so it is reported only when device files can be seen.
  if (name[0] != u'\\' || deviceFilesChecked)
    Report(u"picture file not found: " + std::u16string(name));
}

// Called for each piece a reader gets from its line buffer. The caller keeps continues from one
// call to the next and starts each file with it false.
void NotePiece(const char16_t* piece, std::size_t pieceLength, std::size_t limit,
               bool& continues) {
  if (!sink) return;
  const std::size_t length = StrLen(piece);
  if (!continues) {
    // Only a piece that begins a line counts, so line numbers match the file even when a long line
    // arrives in several pieces.
    ++CurrentPlace().line;
  } else {
    std::u16string rest(piece, std::min<std::size_t>(length, 24));
    while (!rest.empty() && (rest.back() == u'\n' || rest.back() == u'\r')) rest.pop_back();
    Report(u"line longer than " + FormatString(u"%d", int(limit)) + u" characters: the rest \"" + rest +
           (length > 24 ? u"...\"" : u"\"") + u" is read as a line of its own");
  }
  // StrLen stops at the first zero, so a text shorter than the piece must hold one.
  if (length < pieceLength)
    Report(u"a zero byte in the line: the line ends there and the rest is not read");
  // A full piece without "\n" at its end was cut by the limit, so the next one is its rest.
  continues = pieceLength == limit && piece[pieceLength - 1] != u'\n';
}

void CheckLeadingBlank(const char16_t* line) {
  if (!sink || (*line != u' ' && *line != u'\t')) return;
  while (*line == u' ' || *line == u'\t') ++line;
  if (*line == u'#')
    Report(u"the line begins with a blank: no keyword begins it, so it is skipped");
}

// Accepts blanks, one sign, digits and blanks again: " -12 " passes, while "12x", "-" and an empty
// text are reported with the value the caller read from them.
void CheckNumberText(const char16_t* text, std::size_t length, std::int32_t value) {
  if (!sink) return;
  std::size_t i = 0;
  while (i < length && (text[i] == u' ' || text[i] == u'\t')) ++i;
  if (i < length && (text[i] == u'-' || text[i] == u'+')) ++i;
  const std::size_t digits = i;
  while (i < length && text[i] >= u'0' && text[i] <= u'9') ++i;
  // At least one digit must follow the sign.
  bool whole = i > digits;
  while (i < length && (text[i] == u' ' || text[i] == u'\t')) ++i;
  whole = whole && i == length;
  if (!whole)
    Report(u"\"" + std::u16string(text, length) + u"\" is not a number: it reads as " +
           FormatString(u"%d", int(value)));
}

void CheckDevicePath(const std::u16string& path) {
  if (!sink || path.size() < 2 || path[1] != u':') return;
  const char16_t drive = LowerChar(path[0]);
  if (drive >= u'a' && drive <= u'z')
    Report(u"\"" + path + u"\" cannot exist on a device: device paths have no drive letter");
}

// The known words begin with "#" and have no bracket, as that is how a word is cut from the line
// here.
void CheckLineParts(const char16_t* line, const std::u16string* known, std::size_t count) {
  if (!sink) return;
  int depth = 0;
  for (const char16_t* p = line; *p; ++p) {
    if (*p == u'(') ++depth;
    else if (*p == u')' && depth > 0) --depth;
    // Skips the keyword at the start of the line and anything inside brackets, where a "#" belongs
    // to a value.
    if (*p != u'#' || depth > 0 || p == line) continue;
    const char16_t* end = p + 1;
    while ((*end >= u'a' && *end <= u'z') || (*end >= u'A' && *end <= u'Z')) ++end;
    // Only letters directly followed by "(" form a part; a "#" in other text is passed over.
    if (*end != u'(' || end == p + 1) continue;
    const std::u16string word(p, end);
    bool isKnown = false;
    for (std::size_t i = 0; i < count && !isKnown; ++i)
      isKnown = known[i].size() == word.size() && Distance(word, known[i]) == 0;
    if (isKnown) continue;
    const std::u16string nearest = NearestWord(word, known, count);
    Report(nearest.empty() ? word + u"(: unknown part of the line: it is not read"
                           : word + u"(: did you mean " + nearest + u"(?");
  }
}

std::u16string NearestWord(const std::u16string& word, const std::u16string* known,
                           std::size_t count) {
  std::u16string best;
  // Only distances 0 to 2 are near enough to suggest.
  std::size_t bestDistance = 3;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t distance = Distance(word, known[i]);
    // The second test keeps a very short word from matching one that shares nothing with it: for
    // the two characters "#x" a distance of 2 is refused. On a tie the earlier known word wins.
    if (distance < bestDistance && distance < word.size()) {
      bestDistance = distance;
      best = known[i];
    }
  }
  return best;
}

void CheckBrackets(const char16_t* line) {
  if (!sink) return;
  int depth = 0;
  for (const char16_t* p = line; *p; ++p) {
    // A ")" with nothing open is ignored, not counted as -1, so in "a) (b" the open bracket is
    // still found.
    if (*p == u'(') ++depth;
    else if (*p == u')' && depth > 0) --depth;
  }
  if (depth > 0) Report(u"unclosed bracket: an \"(\" has no \")\"");
}

void ReportUnknownKeyword(const char16_t* line, const std::u16string* known, std::size_t count) {
  if (!sink || line[0] != u'#') return;
  std::size_t end = 0;
  while (line[end] && line[end] != u' ' && line[end] != u'(' && line[end] != u'\t') ++end;
  const std::u16string word(line, end);
  for (std::size_t i = 0; i < count; ++i)
    if (known[i].size() == word.size() && Distance(word, known[i]) == 0) {
      // A known word reaching this point was not accepted as a keyword line, so a spelling hint
      // would not help.
      Report(word + u": the keyword needs its value after it");
      return;
    }
  const std::u16string nearest = NearestWord(word, known, count);
  Report(nearest.empty() ? word + u": unknown keyword"
                         : word + u": did you mean " + nearest + u"?");
}

std::u16string KeywordWord(std::u16string_view keyword) {
  // "#MENU (" becomes "#MENU", the form that the word searches above compare with.
  std::u16string word(keyword);
  while (!word.empty() && (word.back() == u' ' || word.back() == u'(')) word.pop_back();
  return word;
}
