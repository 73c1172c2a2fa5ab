// The in-memory world that stands in for the device in unit tests.
// Each platform service keeps its own state struct (registry, files, windows, ...) and reaches
// it through State<T>(); Reset() gives every service a fresh state at its next use, and an empty
// effect log, so tests never see each other's world.
#pragma once
#include <string>
#include <vector>

namespace fake {

struct World {
  unsigned generation = 1;
  std::vector<std::string> log;  // every effect, in order, one line each ("PostMessage 12 1358 0 0")
  std::string root;              // host folder that holds the device's files (made on first use)
};

World& world();

// A fresh world: empty log, new file root, every service state back to its defaults.
void Reset();

// Appends one line to the effect log.
void Log(const std::string& line);

// The effect log lines that begin with prefix, in order.
std::vector<std::string> LogLines(const std::string& prefix = "");

template <class T>
T& State() {
  static T state;
  static unsigned generation = 0;
  if (generation != world().generation) {
    state = T{};
    generation = world().generation;
  }
  return state;
}

// UTF-16 <-> UTF-8 for logs and host paths.
std::string Utf8(const char16_t* text);
std::string Utf8(const std::u16string& text);
std::u16string Utf16(const std::string& text);

// A number in hexadecimal for the log, by a printf format: "0x1a" unless a line asks for
// another form ("%X" after its own "0x", "0x%06X" for colours).
std::string Hex(unsigned value, const char* format = "0x%x");

// Lower-cases A-Z only: the fakes key their tables by names compared without regard to case.
std::u16string AsciiLower(std::u16string text);

// Host path of a device path: "\Windows\x.txt" lies at root + "/Windows/x.txt".
std::string HostPath(const char16_t* devicePath);

}  // namespace fake
