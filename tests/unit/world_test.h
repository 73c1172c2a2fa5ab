// The shared GoogleTest fixture: every test starts in a fresh fake world (empty log, empty file
// root, registry, windows and every other service at their defaults) and a launcher whose
// process-wide state is as a new process has it, with small helpers for device files and the
// effect log.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::Reset();
    ResetLauncherState();
  }

  // Writes a device file ("\Windows\x.txt") with exactly these bytes, making its folders.
  static void WriteDeviceFile(const char16_t* path, const std::string& bytes) {
    fake::PutFile(path, bytes);
  }
  // The bytes of a device file, "" if it is missing.
  static std::string ReadDeviceFile(const char16_t* path) { return fake::FileBytes(path); }

  // Text as file bytes: UTF-16LE with its byte-order mark, or UTF-8 (optionally with a mark).
  static std::string Utf16LeBytes(const std::u16string& text) {
    std::string out = "\xFF\xFE";
    for (char16_t c : text) {
      out += char(c & 0xFF);
      out += char(c >> 8);
    }
    return out;
  }
  static std::string Utf8Bytes(const std::u16string& text, bool withMark = false) {
    return (withMark ? std::string("\xEF\xBB\xBF") : std::string()) + fake::Utf8(text);
  }

  // A handle as the effect log writes it.
  static std::string Id(const void* handle) {
    return std::to_string(reinterpret_cast<std::intptr_t>(handle));
  }

  // The effect log lines that begin with prefix, in order.
  static std::vector<std::string> Log(const std::string& prefix = "") {
    return fake::LogLines(prefix);
  }
};
