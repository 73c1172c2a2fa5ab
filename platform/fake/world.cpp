#include "platform/fake/world.h"

#include <cstdlib>
#include <filesystem>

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
    char pattern[] = "/tmp/pelk-fake-XXXXXX";
    if (char* made = mkdtemp(pattern)) {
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

std::string Utf8(const char16_t* text) {
  std::string out;
  if (!text) return out;
  for (const char16_t* p = text; *p; ++p) {
    char32_t c = *p;
    if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Utf8(const std::u16string& text) { return Utf8(text.c_str()); }

std::u16string Utf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = text[i];
    char32_t c;
    int extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if (b < 0xE0) { c = b & 0x1F; extra = 1; }
    else if (b < 0xF0) { c = b & 0x0F; extra = 2; }
    else { c = b & 0x07; extra = 3; }
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = (c << 6) | (text[i] & 0x3F);
    if (c >= 0x10000) {
      c -= 0x10000;
      out += char16_t(0xD800 + (c >> 10));
      out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      out += char16_t(c);
    }
  }
  return out;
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
  return world().root + p;
}

}  // namespace fake
