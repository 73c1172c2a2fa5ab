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
};

struct UsageList {
  std::u16string filePath;            // the usage file
  std::vector<UsageRecord> records;   // highest count first after every change
  std::vector<std::u16string> previousRecent;  // the shell's recent list at the last poll
};

// The program path in lower case with its first ".exe" replaced by ".pkr".
std::u16string UsageFilePath();

// One line of the usage file: the leading decimal count and the text from the first "#" on,
// after line ends and trailing blanks are removed. False for a count of 0 or a line without "#".
bool ParseUsageLine(const std::u16string& line, UsageRecord* record);

// Reads the usage file into records (which start empty), one record a line however long, and
// sorts them; a missing file leaves the list empty.
void LoadUsage(UsageList& list);

// Sorts the records and writes them, one "<count><text>" line each, to a new file beside the
// usage file that then replaces it, so a save cut short leaves the previous counts in place.
// False when the file could not be written (the counts then stay in memory only).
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

// Forgets every count, seeds again from the recent list and saves.
void ResetUsage(UsageList& list);
