// The emulated device for the benchmarks that run the Windows build under Wine: an Xvfb screen
// and a Wine prefix of their own through scripts/wine_env.sh, with the programs of PELK_WIN_BIN
// (default build/win) in C:\pelk; state in PELK_BENCH_STATE (default build/<name>).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pelk_bench {

inline const std::string kRoot =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/..";

inline std::string Env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// A value as the shell reads VALUE in KEY='VALUE': the quotes dropped, '\'' an apostrophe.
inline std::string Unquoted(const std::string& value) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\'') quoted = !quoted;
    else if (value[i] == '\\' && !quoted && i + 1 < value.size()) out += value[++i];
    else out += value[i];
  }
  return out;
}

class WineDevice {
 public:
  explicit WineDevice(const std::string& name)
      : state_(Env("PELK_BENCH_STATE", kRoot + "/build/" + name)) {
    unsetenv("DISPLAY");
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' up '" + state_ + "' '" +
                          Env("PELK_WIN_BIN", kRoot + "/build/win") + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return;
    char line[1024];
    while (std::fgets(line, sizeof line, out)) {
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      std::size_t eq = text.find('=');
      if (eq != std::string::npos)
        setenv(text.substr(0, eq).c_str(), Unquoted(text.substr(eq + 1)).c_str(), 1);
    }
    up = pclose(out) == 0 && std::getenv("WINEPREFIX");
  }
  ~WineDevice() {
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' down '" + state_ + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "wine_env down failed\n");
  }
  WineDevice(const WineDevice&) = delete;
  WineDevice& operator=(const WineDevice&) = delete;

  // Host path of C:\<relative> in the prefix (forward slashes).
  std::string HostPath(const std::string& relative) const {
    return std::string(std::getenv("WINEPREFIX")) + "/drive_c/" + relative;
  }

  bool up = false;

 private:
  std::string state_;
};

}  // namespace pelk_bench
