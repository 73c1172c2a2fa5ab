// The usage list: how often each program or menu item was started, as records that hold a
// menu line and its count, kept in the usage file beside the program. Counting from the three
// sources (picked items, created windows, the shell's recent list) happens here; the thread and
// window that own the list are in usage_window.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

struct UsageRecord {
  std::u16string text;  // a menu line, "#CMD #NAME(...) #PATH(...)" or an item's command text
  std::int32_t count = 1;
  // What the usage file held for it when this process last read or wrote the file: a save adds
  // only count - saved to the file's own count, so the counts of other processes stay.
  std::int32_t saved = 0;
  bool stored = false;  // it was in the file then
};

struct UsageList {
  std::u16string filePath;            // the usage file
  std::vector<UsageRecord> records;   // highest count first after every change
  std::vector<std::u16string> previousRecent;  // the shell's recent list at the last poll
  std::vector<std::u16string> removed;  // texts of records dropped as dead since the last save
  bool replaceFile = false;  // a reset: the next save writes the records as they are
};

// The program path in lower case with its first ".exe" replaced by ".pkr".
std::u16string UsageFilePath();

// One line of the usage file: the leading decimal count and the text from the first "#" on,
// after line ends and trailing blanks are removed. False for a count of 0 or a line without "#".
bool ParseUsageLine(const std::u16string& line, UsageRecord* record);

// The records of a usage file, one a line however long, in file order. Each line is read on its
// own: as UTF-8 when it is valid UTF-8, else in the ANSI code page, and up to its first zero
// byte, so a damaged line never spoils another. A missing file has no records; false when the
// file is there but cannot be read.
bool ReadUsageFile(const std::u16string& path, std::vector<UsageRecord>* records);

// Reads the usage file into records (which start empty) and sorts them; a missing or
// unreadable file leaves the list empty.
void LoadUsage(UsageList& list);

// What a save writes: the file's records as they are now with this process's new counts added
// (count - saved of each record; a record new here joins with its count, one the file no longer
// holds comes back only with what was counted since), less the records dropped here as dead.
std::vector<UsageRecord> MergeUsage(std::vector<UsageRecord> file, const UsageList& list);

// Under the usage file's lock (a named mutex every launcher process takes): reads the file,
// merges (or, after a reset, takes the records as they are), sorts, and writes the result, one
// "<count><text>" line each, to a new file of this process's own beside the usage file that
// then replaces it, so a save cut short leaves the previous counts in place. The records become
// what was written. Nothing is written when there is nothing new. False when the file could not
// be read or written (the new counts then stay in memory for the next save).
bool SaveUsage(UsageList& list);

// The shell's recent list: values "0" to "8" of HKCU "SOFTWARE\Microsoft\Shell\TaskSwitch"
// that are strings of more than one character's worth of bytes, lower-cased, most recent first.
std::vector<std::u16string> ReadRecentList();

// Counts the program at path: adds 1 to its record (when counting) or makes a record with
// count 1, and saves. Paths of the configuration editor, the scheme switcher and the window
// manager are never counted. parameters may be null.
void CountProgram(UsageList& list, const std::u16string& path, bool counting,
                  const std::u16string* parameters);

// Seeding: the recent list as it is now becomes the previous list, and each of its programs
// gets a record (count 1) if it has none.
void SeedUsage(UsageList& list);

// Counts every program the shell put in front of the previously newest entry since the last
// poll, once each, and keeps the list read now for the next poll.
void PollRecentList(UsageList& list);

// A picked item's command text: its record (compared without regard to case) gets 1 more, or
// a new record with count 1 is made; then the list is saved.
void CountPickedItem(UsageList& list, const std::u16string& commandText);

// A window reported as created: its process's program file is counted, unless the window is a
// child window or the file is gone.
void CountCreatedWindow(UsageList& list, pl::HWND window);

// Forgets every count, seeds again from the recent list and saves: the file then holds the
// seeded records only, and another process's later save adds to them only what it counted
// after its last save.
void ResetUsage(UsageList& list);
