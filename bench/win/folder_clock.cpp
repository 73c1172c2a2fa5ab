// Stopwatch of the folder-menu benchmark (bench/folder_listing.cpp), run under Wine: makes a
// folder of 2,000 files once, then times, in turn, a bare listing of it and BuildFolderMenu of
// it, and writes the two medians in microseconds to the result file.
// Usage: folder_clock.exe RESULT_FILE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/format.h"
#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "platform/files.h"
#include "platform/sync.h"

namespace {

constexpr int kFiles = 2000;
constexpr int kRounds = 15;
const char16_t kFolder[] = u"\\pelk\\folder_bench";

void MakeFolder() {
  pl::CreateDirectoryW(kFolder, nullptr);
  for (int i = 0; i < kFiles; ++i) {
    char16_t path[64];
    FormatText(path, 64, u"%s\\file%d.txt", kFolder, (i * 7919) % kFiles);
    pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_WRITE, 0, nullptr, pl::CREATE_ALWAYS,
                                      pl::FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != pl::INVALID_HANDLE_VALUE) pl::CloseHandle(file);
  }
}

int BareListing() {
  pl::WIN32_FIND_DATAW entry;
  pl::HANDLE find = pl::FindFirstFileW(u"\\pelk\\folder_bench\\*.*", &entry);
  if (find == pl::INVALID_HANDLE_VALUE) return 0;
  int n = 1;
  while (pl::FindNextFileW(find, &entry)) ++n;
  pl::FindClose(find);
  return n;
}

template <class Run>
double Micros(Run run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  ResetSettings();
  MakeFolder();
  std::vector<double> bare, menu;
  int listed = 0, items = 0;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(Micros([&] { listed = BareListing(); }));
    menu.push_back(Micros([&] { items = BuildFolderMenu(kFolder); }));
  }
  ClearMenuItems();
  std::FILE* out = _wfopen(argv[1], L"w");
  if (!out) return 4;
  std::fprintf(out, "%.1f %.1f %d %d\n", Median(bare), Median(menu), listed, items);
  std::fclose(out);
  return listed >= kFiles && items > kFiles ? 0 : 1;
}
