// The checker on a configuration with a large rules file: every rule is tried against the ones
// before it (does an earlier one take all its windows?), so the time per rule must not grow
// with their number. Reported per rule at 10,000 and 100,000 rules: the two figures stay alike
// when the check is linear.
#include <string>

#include "bench/bench_main.h"
#include "checker/config_check.h"
#include "platform/fake/files.h"
#include "platform/fake/system.h"
#include "platform/fake/world.h"

namespace {

// Rules of match texts of different lengths, none taking another's windows, with the launcher
// commands the rules of a real configuration run.
std::string MakeRules(int count) {
  std::string text = "Rules for the benchmark: one a line.\n";
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(i);
    text += "#c[app" + id + "x.exe] #on[:PELKMENU] #onp[#SIPON] #off[\\Windows\\tool" + id +
            ".exe] #offp[-q]\n";
  }
  return text;
}

void BM_CheckRules(benchmark::State& state) {
  fake::Reset();
  fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
  fake::PutFile(u"\\pelk\\pelkmenu.pkc", "#MENU main.pkm\r\n#ICONSPANEL(1) #W(100) #H(16)\r\n");
  fake::PutFile(u"\\pelk\\main.pkm", "#EXIT\r\n");
  fake::PutFile(u"\\pelk\\rules.txt", MakeRules(int(state.range(0))));
  for (auto _ : state) {
    const std::vector<Finding> findings = CheckConfiguration(u"\\pelk\\pelkmenu.pkc", false);
    if (!findings.empty()) state.SkipWithError("the generated rules gave findings");
    benchmark::DoNotOptimize(findings.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckRules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

PELK_BENCHMARK_MAIN()
