// The menu model on large inputs: LoadMenuFile on a 10,000-line menu file mixing every common
// kind of line (beside a minimal reader of the same file, the floor, and the project's line
// reader), and BuildFolderMenu on a folder of 10,000 files (two listings and the sort).
#include "bench/bench_main.h"
#include "bench/bare_reader.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/device_status.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"
#include "platform/files.h"

namespace {

void FreshWorld() {
  fake::Reset();
  ResetSettings();
  SetMenuFontMetrics(96, 13);
  fake::SetMemoryStatus(64u << 20, 10u << 20);
  fake::AddVolume(u"\\", 100, 1000, 300);
}

void BM_LoadMenuFile(benchmark::State& state) {
  FreshWorld();
  static const char* const kLines[] = {
      "#CMD #NAME(Notes) #PATH(\\Windows\\notes.exe) #PARAMETERS(-new) #ICON(notes.exe?0)",
      "#CMD #PATH(\\Program Files\\Tools\\calc.exe)",
      "#CFG #NAME(Games) #PATH(games.pkm)",
      "#FLD #NAME(Documents) #PATH(\\My Documents)",
      "#SEPARATOR",
      "#info #TEXT(Free #MF of #MA MB) #SIZEIN(M)",
      "#POWEROFF",
      "; a comment that matches nothing after walking the whole table",
  };
  std::string file;
  for (int i = 0; i < 10000; ++i) (file += kLines[i % 8]) += "\r\n";
  fake::PutFile(u"\\big.pkm", file);
  // Every round starts without the last round's items.
  pelk_bench::MeasureParser(state, "BM_LoadMenuFile", u"\\big.pkm", ClearMenuItems,
                            [] { LoadMenuFile(u"\\big.pkm"); });
  state.SetItemsProcessed(state.iterations() * 10000);
  ClearMenuItems();
}
BENCHMARK(BM_LoadMenuFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// \Big with 10,000 empty files, made on the host directly: a device path that names no file
// yet is looked up among all its neighbours without regard to case, which would make the
// set-up quadratic.
void MakeBigFolder() {
  const std::filesystem::path folder = std::filesystem::path(fake::world().root) / "Big";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 10000; ++i)
    std::ofstream(folder / ("file" + std::to_string((i * 7919) % 10000) + ".txt"));
}

void BM_BuildFolderMenu(benchmark::State& state) {
  FreshWorld();
  MakeBigFolder();
  for (auto _ : state) benchmark::DoNotOptimize(BuildFolderMenu(u"\\Big"));
  state.SetItemsProcessed(state.iterations() * 10000);
  ClearMenuItems();
}
BENCHMARK(BM_BuildFolderMenu)->Unit(benchmark::kMillisecond);

// The floor of BM_BuildFolderMenu: one bare listing of the same folder in the fake world.
void BM_FakeBareListing(benchmark::State& state) {
  FreshWorld();
  MakeBigFolder();
  for (auto _ : state) {
    pl::WIN32_FIND_DATAW entry;
    pl::HANDLE find = pl::FindFirstFileW(u"\\Big\\*.*", &entry);
    int n = find != pl::INVALID_HANDLE_VALUE;
    while (n && pl::FindNextFileW(find, &entry)) ++n;
    if (n) pl::FindClose(find);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FakeBareListing)->Unit(benchmark::kMillisecond);

}  // namespace
PELK_BENCHMARK_MAIN()
