// Folder menus and inserted folders: one listing of a folder turned into folder and program
// items. A folder menu hides "icon.lnk" and sorts by upper-cased
// labels; an inserted folder shows it and sorts by lower-cased names.
#include "launcher/menu/folder_menu.h"

#include <algorithm>
#include <string_view>

#include "common/strings.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/menu_text.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kPathChars = 259;  // paths are held in 260 characters

// folder + "\" + name, cut to kPathChars; a folder that already ends in "\" (the root) gets
// no second one.
std::u16string JoinPath(const std::u16string& folder, const char16_t* name) {
  const std::u16string_view tail(name);
  std::u16string path;
  path.reserve(folder.size() + 1 + tail.size());
  path = folder;
  if (path.empty() || path.back() != u'\\') path += u'\\';
  path += tail;
  if (path.size() > kPathChars) path.resize(kPathChars);
  return path;
}

bool IsDotEntry(const char16_t* name) {
  return name[0] == u'.' && (name[1] == 0 || (name[1] == u'.' && name[2] == 0));
}

bool IsFolder(const pl::WIN32_FIND_DATAW& entry) {
  return (entry.dwFileAttributes & pl::FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Calls visit for every entry of the folder except "." and ".."; false when the listing
// cannot start.
template <class Visit>
bool ListFolder(const std::u16string& folder, Visit visit) {
  const std::u16string pattern = JoinPath(folder, u"*.*");
  pl::WIN32_FIND_DATAW entry;
  pl::HANDLE find = pl::FindFirstFileW(pattern.c_str(), &entry);
  if (find == pl::INVALID_HANDLE_VALUE) return false;
  do {
    entry.cFileName[259] = 0;
    if (!IsDotEntry(entry.cFileName)) visit(entry);
  } while (pl::FindNextFileW(find, &entry));
  pl::FindClose(find);
  return true;
}

std::u16string Mapped(const std::u16string& text, char16_t (*map)(char16_t)) {
  std::u16string out = text;
  for (char16_t& c : out) c = map(c);
  return out;
}

// Folder menus: the ".." return item, then folders, then everything else; within a group by
// upper-cased label.
int GroupOf(ItemKind kind) { return kind == KIND_SUBMENU ? 0 : kind == KIND_FOLDER ? 1 : 2; }

// Labels compared upper-cased code unit by code unit, without upper-cased copies.
bool UpperLess(const std::u16string& a, const std::u16string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t x = UpperChar(a[i]), y = UpperChar(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

void SortFolderMenu() {
  std::stable_sort(menuItems.begin(), menuItems.end(),
                   [](const std::unique_ptr<MenuItem>& a, const std::unique_ptr<MenuItem>& b) {
                     const int ga = GroupOf(a->kind), gb = GroupOf(b->kind);
                     return ga != gb ? ga < gb : UpperLess(a->label, b->label);
                   });
}

}  // namespace

std::u16string ParentFolder(const std::u16string& folder) {
  const std::size_t slash = folder.rfind(u'\\');
  std::u16string parent = slash == std::u16string::npos ? u"" : folder.substr(0, slash);
  return parent.empty() ? u"\\" : parent;
}

int BuildFolderMenu(const std::u16string& folder) {
  ClearMenuItems();
  const std::u16string parent = ParentFolder(folder);
  if (!folderBase.empty() && CompareNoCase(parent.c_str(), folderBase.c_str()) != 0)
    MakeFolderItem(u"..", parent);
  else
    MakeReturnItem(u"..", lastMenuName);

  // One listing makes both kinds: the sort puts the folders before the files.
  const bool listed = ListFolder(folder, [&](const pl::WIN32_FIND_DATAW& entry) {
    std::u16string path = JoinPath(folder, entry.cFileName);
    if (IsFolder(entry)) {
      MakeFolderItem(entry.cFileName, std::move(path));
      return;
    }
    if (std::u16string_view(entry.cFileName) == u"icon.lnk") return;
    std::u16string label = ShownFileName(entry.cFileName);
    std::u16string command;
    command.reserve(label.size() + path.size() + 20);
    command.append(u"#CMD #NAME(").append(label).append(u") #PATH(").append(path).append(u")");
    MakeProgramItem(std::move(label), std::move(path), {}, {}, std::move(command));
  });
  if (!listed) return 0;
  SortFolderMenu();
  return int(menuItems.size());
}

int InsertFolder(const std::u16string& folder) {
  struct Entry {
    bool isFile;
    std::u16string name, path, key;
  };
  std::vector<Entry> entries;
  const bool listed = ListFolder(folder, [&](const pl::WIN32_FIND_DATAW& entry) {
    const bool isFile = !IsFolder(entry);
    entries.push_back({isFile, isFile ? ShownFileName(entry.cFileName) : entry.cFileName,
                       JoinPath(folder, entry.cFileName), {}});
  });
  if (!listed) return int(menuItems.size());
  for (Entry& e : entries) e.key = Mapped(e.name, LowerChar);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.isFile != b.isFile ? !a.isFile : a.key < b.key;
  });
  for (const Entry& e : entries) {
    if (e.isFile)
      MakeProgramItem(e.name, e.path, u"", u"", u"");
    else
      MakeFolderItem(e.name, e.path);
  }
  return int(menuItems.size());
}
