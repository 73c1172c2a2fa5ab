// Our own printf-style formatter over char16_t (conversions listed in common/format.h).
#include "common/format.h"

#include <cstdint>
#include <type_traits>

#include "common/text.h"

namespace {

struct Spec {
  bool left = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
};

void Pad(std::u16string& out, std::size_t length, const Spec& spec, char16_t fill) {
  for (std::size_t i = length; i < std::size_t(spec.width); ++i) out += fill;
}

// Emits a field body with the padding its conversion asks for.
void Field(std::u16string& out, const std::u16string& body, const Spec& spec) {
  if (!spec.left) Pad(out, body.size(), spec, u' ');
  out += body;
  if (spec.left) Pad(out, body.size(), spec, u' ');
}

void Number(std::u16string& out, unsigned long long magnitude, bool negative, unsigned base,
            bool upper, const Spec& spec) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char16_t reversed[24];
  int n = 0;
  do {
    reversed[n++] = char16_t(digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude);
  std::u16string body;
  if (negative) body += u'-';
  int minimum = spec.precision;
  if (minimum < 0 && spec.zero && !spec.left) minimum = spec.width - (negative ? 1 : 0);
  for (int i = n; i < minimum; ++i) body += u'0';
  while (n) body += reversed[--n];
  Field(out, body, spec);
}

template <class Char>
void Text(std::u16string& out, const Char* s, const Spec& spec) {
  std::u16string body;
  if (!s) {
    body = u"(null)";
  } else {
    for (std::size_t i = 0; s[i] && (spec.precision < 0 || i < std::size_t(spec.precision)); ++i)
      body += char16_t(static_cast<std::make_unsigned_t<Char>>(s[i]));
  }
  Field(out, body, spec);
}

int ReadCount(const char16_t*& f, va_list& args) {
  if (*f == u'*') {
    ++f;
    return va_arg(args, int);
  }
  int value = 0;
  while (*f >= u'0' && *f <= u'9') value = value * 10 + (*f++ - u'0');
  return value;
}

}  // namespace

std::u16string FormatStringV(const char16_t* format, va_list args) {
  std::u16string out;
  if (!format) return out;
  va_list ap;
  va_copy(ap, args);
  const char16_t* f = format;
  while (*f) {
    if (*f != u'%') {
      out += *f++;
      continue;
    }
    const char16_t* start = f++;
    Spec spec;
    for (;; ++f) {
      if (*f == u'-') spec.left = true;
      else if (*f == u'0') spec.zero = true;
      else break;
    }
    spec.width = ReadCount(f, ap);
    if (spec.width < 0) {
      spec.left = true;
      spec.width = -spec.width;
    }
    if (*f == u'.') {
      ++f;
      spec.precision = ReadCount(f, ap);
    }
    int longs = 0;
    bool narrow = false;
    for (;; ++f) {
      if (*f == u'l') ++longs;
      else if (*f == u'h') narrow = true;
      else break;
    }
    const char16_t conversion = *f;
    if (conversion) ++f;
    switch (conversion) {
      case u'%':
        out += u'%';
        break;
      case u's':
      case u'S':
        if (narrow) Text(out, va_arg(ap, const char*), spec);
        else Text(out, va_arg(ap, const char16_t*), spec);
        break;
      case u'c':
        Field(out, std::u16string(1, char16_t(va_arg(ap, int))), spec);
        break;
      case u'd':
      case u'i': {
        long long v = longs >= 2 ? va_arg(ap, long long)
                      : longs == 1 ? va_arg(ap, long) : va_arg(ap, int);
        unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v)
                                             : static_cast<unsigned long long>(v);
        Number(out, magnitude, v < 0, 10, false, spec);
        break;
      }
      case u'u':
      case u'x':
      case u'X': {
        unsigned long long v = longs >= 2 ? va_arg(ap, unsigned long long)
                               : longs == 1 ? va_arg(ap, unsigned long) : va_arg(ap, unsigned);
        Number(out, v, false, conversion == u'u' ? 10 : 16, conversion == u'X', spec);
        break;
      }
      case u'p':
        Number(out, reinterpret_cast<std::uintptr_t>(va_arg(ap, void*)), false, 16, true, spec);
        break;
      default:  // not a conversion we know: the text stands as written
        out.append(start, f);
        break;
    }
  }
  va_end(ap);
  return out;
}

std::u16string FormatString(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::u16string out = FormatStringV(format, args);
  va_end(args);
  return out;
}

std::size_t FormatTextV(char16_t* out, std::size_t capacity, const char16_t* format,
                        va_list args) {
  return CopyTruncated(out, capacity, FormatStringV(format, args).c_str());
}

std::size_t FormatText(char16_t* out, std::size_t capacity, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::size_t n = FormatTextV(out, capacity, format, args);
  va_end(args);
  return n;
}
