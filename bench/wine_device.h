// The emulated device for the benchmarks that run the real programs: its own Xvfb screen and
// Wine prefix through scripts/wine_env.sh, with the Windows build (PELK_WIN_BIN, default
// build/win) installed in C:\pelk; state in the given folder. Ended with the object.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace bench {

inline const std::string kRoot =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/..";

inline std::string Env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

struct WineDevice {
  std::string state;
  bool up = false;

  explicit WineDevice(std::string stateFolder) : state(std::move(stateFolder)) {
    unsetenv("DISPLAY");
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' up '" + state + "' '" +
                          Env("PELK_WIN_BIN", kRoot + "/build/win") + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return;
    char line[1024];
    while (std::fgets(line, sizeof line, out)) {
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      std::size_t eq = text.find('=');
      if (eq != std::string::npos) setenv(text.substr(0, eq).c_str(), text.substr(eq + 1).c_str(), 1);
    }
    up = pclose(out) == 0 && std::getenv("WINEPREFIX");
  }
  ~WineDevice() {
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' down '" + state + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "wine_env down failed\n");
  }
  WineDevice(const WineDevice&) = delete;
  WineDevice& operator=(const WineDevice&) = delete;

  // Host path of C:\<relative> in the prefix (forward slashes).
  std::string HostPath(const std::string& relative) const {
    return std::string(std::getenv("WINEPREFIX")) + "/drive_c/" + relative;
  }
};

}  // namespace bench
