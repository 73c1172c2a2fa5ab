// FindNoCase over the texts it scans: a command line and a 1,000-character line, with the
// switch near the end or absent (the worst case of the search); and the four values of a
// program line of a menu found with one walk.
#include "bench/bench_main.h"

#include <string>

#include "common/strings.h"

namespace {

const std::u16string kCommandLine =
    u"\"\\Program Files\\pelk\\pelkmenu.exe\" #config(\\My Documents\\work.pkc) #menu(main) #DISPLAY";

std::u16string LongText() {
  std::u16string text;
  while (text.size() < 990) text += u"#Item(Calc) #Path(\\Windows\\calc.exe) ";
  text.resize(990);
  return text + u"#DISPLAY x";
}

void FindInCommandLine(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindNoCase(kCommandLine.c_str(), u"#display"));
}
BENCHMARK(FindInCommandLine);

void MissInCommandLine(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindNoCase(kCommandLine.c_str(), u"#restart"));
}
BENCHMARK(MissInCommandLine);

void FindIn1000Characters(benchmark::State& state) {
  const std::u16string text = LongText();
  for (auto _ : state) benchmark::DoNotOptimize(FindNoCase(text.c_str(), u"#display"));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size() * 2));
}
BENCHMARK(FindIn1000Characters);

void MissIn1000Characters(benchmark::State& state) {
  const std::u16string text = LongText();
  for (auto _ : state) benchmark::DoNotOptimize(FindNoCase(text.c_str(), u"#stop"));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size() * 2));
}
BENCHMARK(MissIn1000Characters);

void FourValuesOfAMenuLine(benchmark::State& state) {
  static constexpr BracketKeys kKeys(u"#NAME", u"#PATH", u"#PARAMETERS", u"#ICON");
  constexpr std::u16string_view line =
      u"#CMD #NAME(Notes) #PATH(\\Windows\\notes.exe) #PARAMETERS(-new) #ICON(notes.exe?0)";
  for (auto _ : state) {
    ValueAfterWord found[4];
    FindBracketedAll(kKeys, line, u'(', u')', found);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(FourValuesOfAMenuLine);

}  // namespace

PELK_BENCHMARK_MAIN()
