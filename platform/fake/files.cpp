// Fake file system: device paths on host files below the world's root, matched without case;
// extra attributes, locks and listed sizes kept beside them. Open files are records of a host
// path and a position, so every read and write goes straight to the host file.
#include "platform/fake/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/fake/handles.h"
#include "platform/fake/world.h"
#include "platform/files.h"
#include "platform/sync.h"

namespace fs = std::filesystem;

namespace {

// Serves the device's file calls from real files on the host. Each call taking a path turns it
// into a host path with Resolve, checks it through Attributes and the lock table, then acts on the
// host and logs changes that succeed. CreateFileW stores an OpenFile under its handle, which
// ReadFile, WriteFile, SetFilePointer and GetFileSize find again through FileOf. No host stream
// stays open between calls: the record holds only the path, the access and the position. Searches
// work on a list built completely by FindFirstFileW.
struct OpenFile {
  fs::path host;
  std::string device;
  pl::DWORD access = 0;
  std::uint64_t position = 0;
};

// A snapshot of one search, taken when it starts; files added or removed later do not change it.
// The field next is the index of the entry FindNextFileW hands out next.
struct Listing {
  std::vector<pl::WIN32_FIND_DATAW> entries;
  std::size_t next = 0;
};

// Holds what the host files themselves do not show. The attribute, lock and size tables all use
// Key of the resolved path, so two spellings that differ only in ASCII case reach the same entry.
struct FilesState {
  std::map<std::string, pl::DWORD> attributes;  // key: lower-case host path
  std::set<std::string> locked;
  std::map<std::string, std::uint64_t> listedSize;
  std::map<std::uintptr_t, OpenFile> files;  // open file handles, closed with pl::CloseHandle
  std::map<std::uintptr_t, Listing> listings;
  // Search handles are numbered here and end with FindClose, apart from the kernel handles that
  // CreateFileW uses.
  std::uintptr_t nextFind = 0x58000;
  int listingsStarted = 0;
  bool diskFull = false;
};

FilesState& S() { return fake::State<FilesState>(); }

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through untouched.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::string Key(const fs::path& host) { return Lower(host.string()); }

// The names of a device path; "." stays and ".." goes back one, never above the device's root
// (as fake::HostPath does), so that no path leads out of the world's folder.
std::vector<std::string> Components(const char16_t* devicePath) {
  std::vector<std::string> parts;
  std::string part;
  // Ends the current name. Empty names, from leading or doubled separators, are dropped along with
  // ".". For "\a\..\..\b" it adds a, removes it, ignores the second "..", and leaves just b.
  auto take = [&] {
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (char c : fake::Utf8(devicePath)) {
    if (c == '\\' || c == '/') take();
    else part += c;
  }
  // The last name has no separator after it, so it has to be taken here.
  take();
  return parts;
}

// The host path of a device path, each component matched without case against what exists;
// components that do not exist are kept as written.
fs::path Resolve(const char16_t* devicePath) {
  fs::path at = fake::world().root;
  std::error_code ec;
  for (const std::string& part : Components(devicePath)) {
    fs::path exact = at / part;
    // The exact spelling is tried first and wins over a name that differs in case. The folder is
    // searched only if that fails, and not at all once the path has left the existing folders.
    if (!fs::exists(exact, ec) && fs::is_directory(at, ec)) {
      for (const auto& entry : fs::directory_iterator(at, ec)) {
        if (Lower(entry.path().filename().string()) == Lower(part)) {
          exact = entry.path();
          break;
        }
      }
    }
    at = exact;
  }
  return at;
}

// An empty path, "\" and "\.." all count as the root, since none of them leaves a component.
bool IsRoot(const char16_t* devicePath) { return Components(devicePath).empty(); }

pl::DWORD ExtraAttributes(const fs::path& host) {
  // Skips building the key in the usual case that no attributes were set.
  if (S().attributes.empty()) return 0;
  auto it = S().attributes.find(Key(host));
  return it == S().attributes.end() ? 0 : it->second;
}

// INVALID_FILE_ATTRIBUTES is also how the calls below learn that a path does not exist. The
// directory bit comes from the host, the rest from the table, and a file with nothing stored
// reports FILE_ATTRIBUTE_NORMAL.
pl::DWORD Attributes(const fs::path& host) {
  std::error_code ec;
  if (fs::is_directory(host, ec)) return pl::FILE_ATTRIBUTE_DIRECTORY | ExtraAttributes(host);
  if (!fs::exists(host, ec)) return pl::INVALID_FILE_ATTRIBUTES;
  pl::DWORD extra = ExtraAttributes(host);
  return extra ? extra : pl::FILE_ATTRIBUTE_NORMAL;
}

bool ParentExists(const fs::path& host) {
  std::error_code ec;
  return fs::is_directory(host.parent_path(), ec);
}

// Returns 0 so that a BOOL function can set the error and leave in one statement.
pl::BOOL Fail(pl::DWORD error) {
  pl::SetLastError(error);
  return 0;
}

// Case-insensitive wildcard match with "*" and "?"; "*.*" matches every name.
bool Matches(const std::u16string& pattern, const std::u16string& name) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  // Needed as a special case because the matching below would demand a real dot in the name.
  if (pattern == u"*.*") return true;
  // star is the place of the last "*" met, and mark is where in the name the text after that "*"
  // is being tried.
  std::size_t p = 0, n = 0, star = std::u16string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      // The "*" first matches nothing; the branch below widens it when the rest fails.
      star = p++;
      mark = n;
    } else if (star != std::u16string::npos) {
      // Lets the last "*" swallow one more character and tries again. For "*.txt" on "a.b.txt",
      // the first dot matches but b is not t, so the try moves on until ".txt" fits at index 3.
      // Earlier stars need no second try.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // The name is used up, so it matches only if nothing but stars was left in the pattern.
  return p == pattern.size();
}

// A listed entry from what the directory walk already knows: no lookup of the name again, and
// the size of a file only when the test has not set one.
pl::WIN32_FIND_DATAW Entry(const std::u16string& name, const fs::directory_entry& entry) {
  pl::WIN32_FIND_DATAW data{};
  std::error_code ec;
  const fs::path& host = entry.path();
  const pl::DWORD extra = ExtraAttributes(host);
  if (entry.is_directory(ec)) {
    data.dwFileAttributes = pl::FILE_ATTRIBUTE_DIRECTORY | extra;
  } else {
    data.dwFileAttributes = extra ? extra : pl::FILE_ATTRIBUTE_NORMAL;
    // With no listed sizes set, neither the key nor the lookup is needed.
    auto listed = S().listedSize.empty() ? S().listedSize.end() : S().listedSize.find(Key(host));
    std::uint64_t size =
        listed != S().listedSize.end() ? listed->second : std::uint64_t(entry.file_size(ec));
    // The 64-bit size is split into halves: 0x140000000 gives low 0x40000000 and high 1.
    data.nFileSizeLow = pl::DWORD(size);
    data.nFileSizeHigh = pl::DWORD(size >> 32);
  }
  // At most 259 units are copied, which puts the terminating zero at index 259 at the latest.
  std::size_t n = std::min<std::size_t>(name.size(), 259);
  std::copy_n(name.begin(), n, data.cFileName);
  data.cFileName[n] = 0;
  return data;
}

// Gives null for a handle that is unknown or closed. The pointer stays good while other files open
// and close, because the map does not move its entries, but not after this file's own close.
OpenFile* FileOf(pl::HANDLE h) {
  auto it = S().files.find(reinterpret_cast<std::uintptr_t>(h));
  return it == S().files.end() ? nullptr : &it->second;
}

}  // namespace

namespace fake {

// Creates missing parent folders and replaces old content. It goes straight to the host, so locks
// and read-only attributes do not apply and nothing is logged.
void PutFile(const char16_t* path, const std::string& bytes) {
  fs::path host = Resolve(path);
  std::error_code ec;
  fs::create_directories(host.parent_path(), ec);
  std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
}

// A missing file gives the same empty string as an empty one; FileExists tells them apart.
std::string FileBytes(const char16_t* path) {
  std::ifstream in(Resolve(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool FileExists(const char16_t* path) {
  std::error_code ec;
  return fs::is_regular_file(Resolve(path), ec);
}

void MakeFolder(const char16_t* path) {
  std::error_code ec;
  fs::create_directories(Resolve(path), ec);
}

void SetAttributes(const char16_t* path, pl::DWORD attributes) {
  // The directory bit is dropped because Attributes takes it from the host. The path need not
  // exist yet: the entry applies once a file of that name appears.
  S().attributes[Key(Resolve(path))] = attributes & ~pl::FILE_ATTRIBUTE_DIRECTORY;
}

// A locked path makes CreateFileW, DeleteFileW, MoveFileW and CopyFileW fail with a sharing
// violation; handles already open keep working.
void LockFile(const char16_t* path, bool locked) {
  if (locked) S().locked.insert(Key(Resolve(path)));
  else S().locked.erase(Key(Resolve(path)));
}

// Seen only in search results; GetFileSize still reports the size on the host.
void SetListedSize(const char16_t* path, std::uint64_t size) {
  S().listedSize[Key(Resolve(path))] = size;
}

void FillDisk(bool full) { S().diskFull = full; }

int ListingsStarted() { return S().listingsStarted; }

}  // namespace fake

namespace pl {

DWORD GetFileAttributesW(const char16_t* path) {
  if (!path) return INVALID_FILE_ATTRIBUTES;
  return Attributes(Resolve(path));
}

BOOL SetFileAttributesW(const char16_t* path, DWORD attributes) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path host = Resolve(path);
  if (Attributes(host) == INVALID_FILE_ATTRIBUTES) return Fail(ERROR_FILE_NOT_FOUND);
  // Replaces the stored attributes instead of adding to them. Setting FILE_ATTRIBUTE_NORMAL alone
  // stores 0, which Attributes reports as normal again.
  S().attributes[Key(host)] =
      attributes & ~(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_NORMAL);
  fake::Log("SetFileAttributes " + fake::Utf8(path) + " 0x" + fake::Hex(attributes, "%X"));
  return 1;
}

HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* data) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::u16string whole = pattern;
  // Splits at the last separator: "\Temp\*.txt" becomes folder "\Temp" and pattern "*.txt".
  // Without a separator the folder is empty, which resolves to the root.
  std::size_t cut = whole.find_last_of(u"\\/");
  std::u16string folder = cut == std::u16string::npos ? u"" : whole.substr(0, cut);
  std::u16string namePattern = cut == std::u16string::npos ? whole : whole.substr(cut + 1);
  fs::path host = Resolve(folder.c_str());
  std::error_code ec;
  if (!fs::is_directory(host, ec)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  Listing listing;
  // The entries "." and ".." come first, and only when everything is asked for in a folder other
  // than the root.
  if (!IsRoot(folder.c_str()) && (namePattern == u"*" || namePattern == u"*.*")) {
    listing.entries.push_back(Entry(u".", fs::directory_entry(host, ec)));
    listing.entries.push_back(Entry(u"..", fs::directory_entry(host.parent_path(), ec)));
  }
  struct Named {
    std::string key;
    std::u16string name;
    fs::directory_entry entry;
  };
  std::vector<Named> names;
  for (const auto& entry : fs::directory_iterator(host, ec)) {
    std::string name = entry.path().filename().string();
    std::u16string wide = fake::Utf16(name);
    // The lower-case key is made once per name here, so the sort need not lower both names at each
    // comparison.
    if (Matches(namePattern, wide)) names.push_back({Lower(name), std::move(wide), entry});
  }
  // The host lists a folder in no particular order; sorting keeps the results the same from run to
  // run.
  std::sort(names.begin(), names.end(),
            [](const Named& a, const Named& b) { return a.key < b.key; });
  listing.entries.reserve(listing.entries.size() + names.size());
  for (const Named& n : names) listing.entries.push_back(Entry(n.name, n.entry));
  // Counts searches that match nothing too, but not those whose folder is missing.
  ++S().listingsStarted;
  if (listing.entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *data = listing.entries[0];
  // Entry 0 has just been handed out, so FindNextFileW goes on with entry 1.
  listing.next = 1;
  std::uintptr_t h = S().nextFind++;
  S().listings[h] = std::move(listing);
  SetLastError(ERROR_SUCCESS);
  return reinterpret_cast<HANDLE>(h);
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data) {
  auto it = S().listings.find(reinterpret_cast<std::uintptr_t>(find));
  if (it == S().listings.end() || !data) return Fail(ERROR_INVALID_HANDLE);
  Listing& listing = it->second;
  // Reaching the end does not close the search; the handle stays known until FindClose.
  if (listing.next >= listing.entries.size()) return Fail(ERROR_NO_MORE_FILES);
  *data = listing.entries[listing.next++];
  return 1;
}

BOOL FindClose(HANDLE find) {
  // erase returns how many entries it removed, so closing a second time fails as an invalid
  // handle.
  return S().listings.erase(reinterpret_cast<std::uintptr_t>(find)) ? 1 : Fail(ERROR_INVALID_HANDLE);
}

HANDLE CreateFileW(const char16_t* path, DWORD access, DWORD, void*, DWORD disposition, DWORD,
                   HANDLE) {
  // The counterpart of Fail for a function that reports failure as INVALID_HANDLE_VALUE instead of
  // 0.
  auto fail = [](DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  };
  if (!path || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING)
    return fail(ERROR_INVALID_PARAMETER);
  fs::path host = Resolve(path);
  std::error_code ec;
  const DWORD attributes = Attributes(host);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    // The order of these checks decides which error is seen: a file both locked and read-only
    // reports the sharing violation.
    if (S().locked.count(Key(host))) return fail(ERROR_SHARING_VIOLATION);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fail(ERROR_ACCESS_DENIED);
    if (disposition == CREATE_NEW) return fail(ERROR_FILE_EXISTS);
    // Both of these dispositions empty the file, so they count as writing even when the caller
    // asked for no write access.
    const bool writes = (access & GENERIC_WRITE) || disposition == CREATE_ALWAYS ||
                        disposition == TRUNCATE_EXISTING;
    if (writes && (attributes & FILE_ATTRIBUTE_READONLY)) return fail(ERROR_ACCESS_DENIED);
    if (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING)
      std::ofstream(host, std::ios::binary | std::ios::trunc);
  } else {
    if (!ParentExists(host)) return fail(ERROR_PATH_NOT_FOUND);
    if (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)
      return fail(ERROR_FILE_NOT_FOUND);
    // Opening the stream creates an empty file and the temporary closes at once; later calls open
    // it again by its path.
    std::ofstream(host, std::ios::binary);
  }
  // The callback drops the record when the handle is closed, after which FileOf no longer finds
  // it.
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::File, [](HANDLE closed) {
    S().files.erase(reinterpret_cast<std::uintptr_t>(closed));
  });
  S().files[reinterpret_cast<std::uintptr_t>(h)] = OpenFile{host, fake::Utf8(path), access, 0};
  fake::Log("CreateFile " + fake::Utf8(path) + " access=0x" + fake::Hex(access, "%X") +
            " disposition=" + std::to_string(disposition));
  // An open that succeeds still reports ERROR_ALREADY_EXISTS here, which is how a caller learns
  // that the file was there before.
  SetLastError(exists && (disposition == OPEN_ALWAYS || disposition == CREATE_ALWAYS)
                   ? ERROR_ALREADY_EXISTS
                   : ERROR_SUCCESS);
  return h;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD bytes, DWORD* bytesRead, void*) {
  // Cleared before any check, so the caller sees 0 on each failure below.
  if (bytesRead) *bytesRead = 0;
  OpenFile* f = FileOf(file);
  if (!f) return Fail(ERROR_INVALID_HANDLE);
  if (!(f->access & GENERIC_READ)) return Fail(ERROR_ACCESS_DENIED);
  // Opened afresh for each read, so it sees what other handles have written in the meantime.
  std::ifstream in(f->host, std::ios::binary);
  in.seekg(std::streamoff(f->position));
  in.read(static_cast<char*>(buffer), bytes);
  // Near the end a read comes up short but succeeds: at position 8 of a 10-byte file, asking for 4
  // gives 2, and the next read gives 0.
  const DWORD got = in ? bytes : DWORD(std::max<std::streamsize>(in.gcount(), 0));
  f->position += got;
  if (bytesRead) *bytesRead = got;
  return 1;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* bytesWritten, void*) {
  if (bytesWritten) *bytesWritten = 0;
  OpenFile* f = FileOf(file);
  if (!f) return Fail(ERROR_INVALID_HANDLE);
  if (!(f->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  // A write of no bytes still succeeds on a full disk.
  if (S().diskFull && bytes > 0) return Fail(112);  // ERROR_DISK_FULL
  // Opening for both reading and writing keeps the old content; opening for output alone would
  // empty the file at every write.
  std::fstream out(f->host, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(std::streamoff(f->position));
  out.write(static_cast<const char*>(buffer), bytes);
  if (!out) return Fail(ERROR_ACCESS_DENIED);
  f->position += bytes;
  if (bytesWritten) *bytesWritten = bytes;
  fake::Log("WriteFile " + f->device + " " + std::to_string(bytes));
  return 1;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  OpenFile* f = FileOf(file);
  if (!f || method > FILE_END) {
    SetLastError(f ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  // The low half is made unsigned first, or a negative value would overwrite the high half: high 1
  // and low -1 give 0x1FFFFFFFF. Without a high half the distance is signed, so -4 moves back four
  // bytes.
  std::int64_t move = distanceHigh ? (std::int64_t(*distanceHigh) << 32) | std::uint32_t(distance)
                                   : std::int64_t(distance);
  std::error_code ec;
  std::int64_t base = method == FILE_BEGIN     ? 0
                      : method == FILE_CURRENT ? std::int64_t(f->position)
                                               : std::int64_t(fs::file_size(f->host, ec));
  // A position before the start is refused and the old one is kept. One past the end is allowed,
  // and the file does not grow here.
  if (base + move < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  f->position = std::uint64_t(base + move);
  if (distanceHigh) *distanceHigh = LONG(f->position >> 32);
  // The low half returned may equal INVALID_SET_FILE_POINTER for a valid position, so the cleared
  // error is what tells the caller that the move worked.
  SetLastError(ERROR_SUCCESS);
  return DWORD(f->position);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
  OpenFile* f = FileOf(file);
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0xFFFFFFFF;
  }
  std::error_code ec;
  std::uint64_t size = fs::file_size(f->host, ec);
  if (sizeHigh) *sizeHigh = DWORD(size >> 32);
  return DWORD(size);
}

BOOL DeleteFileW(const char16_t* path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path host = Resolve(path);
  const DWORD attributes = Attributes(host);
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return Fail(ParentExists(host) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
    return Fail(ERROR_ACCESS_DENIED);
  if (S().locked.count(Key(host))) return Fail(ERROR_SHARING_VIOLATION);
  std::error_code ec;
  fs::remove(host, ec);
  // Forgets the stored attributes so that a new file of the same name does not inherit them.
  S().attributes.erase(Key(host));
  fake::Log("DeleteFile " + fake::Utf8(path));
  return 1;
}

BOOL MoveFileW(const char16_t* from, const char16_t* to) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER);
  fs::path source = Resolve(from), target = Resolve(to);
  if (Attributes(source) == INVALID_FILE_ATTRIBUTES) return Fail(ERROR_FILE_NOT_FOUND);
  if (S().locked.count(Key(source))) return Fail(ERROR_SHARING_VIOLATION);
  // Checked here because the host's rename may replace an existing file. For the same reason
  // MoveFileExW deletes the target before it calls this.
  if (Attributes(target) != INVALID_FILE_ATTRIBUTES) return Fail(ERROR_ALREADY_EXISTS);
  if (!ParentExists(target)) return Fail(ERROR_PATH_NOT_FOUND);
  std::error_code ec;
  fs::rename(source, target, ec);
  if (ec) return Fail(ERROR_ACCESS_DENIED);
  fake::Log("MoveFile " + fake::Utf8(from) + " " + fake::Utf8(to));
  return 1;
}

BOOL CopyFileW(const char16_t* from, const char16_t* to, BOOL failIfExists) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER);
  fs::path source = Resolve(from), target = Resolve(to);
  const DWORD attributes = Attributes(source);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Fail(ERROR_FILE_NOT_FOUND);
  // The target counts as well, since copying over it would change a locked file.
  if (S().locked.count(Key(source)) || S().locked.count(Key(target)))
    return Fail(ERROR_SHARING_VIOLATION);
  const DWORD existing = Attributes(target);
  if (existing != INVALID_FILE_ATTRIBUTES) {
    if (failIfExists) return Fail(ERROR_FILE_EXISTS);
    if (existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
      return Fail(ERROR_ACCESS_DENIED);
  }
  if (!ParentExists(target)) return Fail(ERROR_PATH_NOT_FOUND);
  std::error_code ec;
  // Overwriting has to be allowed explicitly, or copy_file would report an error for an existing
  // target; failIfExists was dealt with above.
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail(ERROR_ACCESS_DENIED);
  fake::Log("CopyFile " + fake::Utf8(from) + " " + fake::Utf8(to));
  return 1;
}

BOOL CreateDirectoryW(const char16_t* path, void*) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path host = Resolve(path);
  if (Attributes(host) != INVALID_FILE_ATTRIBUTES) return Fail(ERROR_ALREADY_EXISTS);
  // Creates one level only, unlike fake::MakeFolder, which makes the whole chain.
  if (!ParentExists(host)) return Fail(ERROR_PATH_NOT_FOUND);
  std::error_code ec;
  fs::create_directory(host, ec);
  fake::Log("CreateDirectory " + fake::Utf8(path));
  return 1;
}

BOOL RemoveDirectoryW(const char16_t* path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path host = Resolve(path);
  std::error_code ec;
  if (!fs::is_directory(host, ec)) return Fail(ERROR_PATH_NOT_FOUND);
  // A folder has to be emptied by the caller first; nothing is deleted recursively.
  if (!fs::is_empty(host, ec)) return Fail(ERROR_DIR_NOT_EMPTY);
  fs::remove(host, ec);
  S().attributes.erase(Key(host));
  fake::Log("RemoveDirectory " + fake::Utf8(path));
  return 1;
}

}  // namespace pl
