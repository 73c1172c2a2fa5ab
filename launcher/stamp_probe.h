#pragma once
#ifdef _WIN32
#include <string>
#include <cstdio>
extern "C" __declspec(dllimport) void __stdcall OutputDebugStringA(const char*);
extern "C" __declspec(dllimport) int __stdcall QueryPerformanceCounter(long long*);
inline void StampText(const std::string& s) {
  long long t; QueryPerformanceCounter(&t);
  char b[128]; std::snprintf(b, sizeof b, "STAMP %s @%lld\n", s.c_str(), t / 10);
  OutputDebugStringA(b);
}
inline void StampLine(const std::u16string& s) {
  std::string n = "L:";
  for (char16_t c : s.substr(0, 10)) n += (c > 32 && c < 127 && c != '-' && c != '@') ? char(c) : '_';
  StampText(n);
}
#define STAMP(s) StampText(s)
#else
#define STAMP(s)
inline void StampLine(const std::u16string&) {}
#endif
