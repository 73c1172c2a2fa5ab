#include "platform/fake/world.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "platform/code_page.h"
#include "platform/utf8.h"

namespace fake {

namespace {
std::vector<std::string> g_roots;  // every root made by this process, removed at exit

void RemoveRoots() {
  std::error_code ec;
  for (const auto& r : g_roots) std::filesystem::remove_all(r, ec);
}
}  // namespace

World& world() {
  static World w;
  if (w.root.empty()) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "pelk-fake-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
      w.root = made;
      if (g_roots.empty()) std::atexit(RemoveRoots);
      g_roots.push_back(w.root);
    }
  }
  return w;
}

void Reset() {
  World& w = world();
  std::error_code ec;
  std::filesystem::remove_all(w.root, ec);
  std::filesystem::create_directories(w.root, ec);
  w.log.clear();
  ++w.generation;
}

void Log(const std::string& line) { world().log.push_back(line); }

std::vector<std::string> LogLines(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : world().log)
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

// The fakes speak UTF-8, as the programs' own files and the host's paths do.
std::string Utf8(const char16_t* text) { return text ? Utf8(std::u16string(text)) : std::string(); }

std::string Utf8(const std::u16string& text) { return EncodeUtf8(text); }

namespace {

// Bytes that are no UTF-8 are read in the fake code page, as the programs' text reader reads
// such files.
std::u16string FromCodePage(const std::string& bytes) {
  std::u16string out(bytes.size(), u'\0');
  if (!bytes.empty())
    pl::MultiByteToWideChar(pl::CP_ACP, 0, bytes.data(), int(bytes.size()), &out[0],
                            int(out.size()));
  return out;
}

}  // namespace

// Strict UTF-8, else the fake code page.
std::u16string Utf16(const std::string& text) {
  std::u16string out;
  auto to = std::back_inserter(out);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = bytes[i];
    const std::size_t length = c < 0x80 ? 1 : DecodeUtf8Sequence(bytes + i, text.size() - i, c);
    if (!length) return FromCodePage(text);
    PutUtf16(to, c);
    i += length;
  }
  return out;
}

std::string Hex(unsigned value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::u16string AsciiLower(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return text;
}

std::string HostPath(const char16_t* devicePath) {
  std::string p = Utf8(devicePath);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.empty() || p[0] != '/') p.insert(p.begin(), '/');
  // ".." stops at the device's root, as it does on the device: no path leaves the world's folder.
  std::filesystem::path inside;
  for (const auto& part : std::filesystem::path(p).lexically_normal().relative_path())
    if (!(inside.empty() && part == "..")) inside /= part;
  return world().root + "/" + inside.string();
}

}  // namespace fake
