#include "platform/fake/world.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/code_page.h"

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

// The fakes speak UTF-8, as the programs' own files and the host's paths do. The world has its
// own small codec: it lies below the portable code, which calls into it.
std::string Utf8(const char16_t* text) { return text ? Utf8(std::u16string(text)) : std::string(); }

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // an unpaired surrogate
    }
    const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += char(extra ? ((0xFF00 >> (extra + 1)) & 0xFF) | (c >> (6 * extra)) : c);
    for (int k = extra - 1; k >= 0; --k) out += char(0x80 | ((c >> (6 * k)) & 0x3F));
  }
  return out;
}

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

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::u16string Utf16(const std::string& text) {
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2
                                    : lead < 0xF5 ? 3 : -1;
    if (extra < 0 || text.size() - i <= std::size_t(extra)) return FromCodePage(text);
    char32_t c = extra ? lead & (0x7F >> (extra + 1)) : lead;
    for (int k = 0; k < extra; ++k) {
      const auto next = static_cast<unsigned char>(text[++i]);
      if ((next & 0xC0) != 0x80) return FromCodePage(text);
      c = (c << 6) | (next & 0x3F);
    }
    if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return FromCodePage(text);
    if (c >= 0x10000) {
      out += char16_t(0xD800 + ((c - 0x10000) >> 10));
      c = 0xDC00 + (c & 0x3FF);
    }
    out += char16_t(c);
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
