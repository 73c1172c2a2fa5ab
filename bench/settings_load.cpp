// LoadSettings on a large generated settings file: reading, line preparation and the walk of
// the keyword table, with lines that match early, late and not at all (beside a minimal reader
// of the same file, the floor, and the project's line reader); and on a file that includes
// itself.
#include "bench/bench_main.h"
#include "bench/bare_reader.h"

#include <string>

#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "platform/fake/files.h"
#include "platform/fake/system.h"
#include "platform/fake/world.h"

namespace {

constexpr char16_t kFile[] = u"\\Program Files\\pelk\\big.pkc";

// One line of each kind, repeated until the file has `lines` lines.
std::string MakeSettings(int lines) {
  static const char* const kLines[] = {
      "#FGCOLOR 12,34,56",
      "#BATTERY(10,2,40,12) DIGITAL #menu(status.pkm) XFROM(R) FONTSIZE(8) interval(30)",
      "; a comment line that matches no keyword and is skipped after the table walk",
      "#fixedwidth(120)",
      "#FONTNAME Tahoma",
      "#ICONSPANEL(1) #X(10) #Y(0) #W(200) #H(26) #BORDER",
      "#TRAY CMD(#TASKS) #ICON(tasks.ico)",
      "#MENU #PROFILE#.pkm",
      "#WINDOW(1,1,8,8) BITMAP(\\pics\\bar.bmp)",
      "#UNKNOWNKEYWORD with some value",
  };
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += kLines[i % (sizeof kLines / sizeof kLines[0])];
    text += "\r\n";
  }
  return text;
}

void BM_LoadSettings(benchmark::State& state) {
  fake::Reset();
  fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
  fake::PutFile(kFile, MakeSettings(int(state.range(0))));
  pelk_bench::MeasureParser(state, "BM_LoadSettings", kFile, ResetSettings, [] {
    LoadSettings(kFile);
    benchmark::DoNotOptimize(displaySettings.fgColor);
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSettings)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A file that includes itself n times among ordinary lines: each include of a file already being
// read is skipped, so the time grows with n, not with n to the power of the include depth.
void BM_SelfIncludingSettings(benchmark::State& state) {
  fake::Reset();
  fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
  std::string text = MakeSettings(200);
  for (int i = 0; i < state.range(0); ++i) text += "#INCLUDE big.pkc\r\n";
  fake::PutFile(kFile, text);
  for (auto _ : state) {
    ResetSettings();
    LoadSettings(kFile);
    benchmark::DoNotOptimize(displaySettings.fgColor);
  }
}
BENCHMARK(BM_SelfIncludingSettings)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

PELK_BENCHMARK_MAIN()
