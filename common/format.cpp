// Our own printf-style formatter over char16_t (conversions listed in common/format.h).
#include "common/format.h"

#include <climits>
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

// The text made so far, never longer than its limit: a bounded call builds no more than it
// keeps, whatever widths and precisions the format asks for.
struct Output {
  std::u16string text;
  std::size_t limit;

  std::size_t room() const { return limit - text.size(); }
  void Add(const char16_t* s, std::size_t n) { text.append(s, n < room() ? n : room()); }
  void Add(const std::u16string& s) { Add(s.data(), s.size()); }
  void Repeat(char16_t c, std::size_t n) { text.append(n < room() ? n : room(), c); }
};

void Pad(Output& out, std::size_t length, const Spec& spec, char16_t fill) {
  if (length < std::size_t(spec.width)) out.Repeat(fill, std::size_t(spec.width) - length);
}

// Emits a field body with the padding its conversion asks for.
void Field(Output& out, const std::u16string& body, const Spec& spec) {
  if (!spec.left) Pad(out, body.size(), spec, u' ');
  out.Add(body);
  if (spec.left) Pad(out, body.size(), spec, u' ');
}

void Number(Output& out, unsigned long long magnitude, bool negative, unsigned base,
            bool upper, const Spec& spec) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char16_t reversed[24];
  int n = 0;
  do {
    reversed[n++] = char16_t(digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude);
  int minimum = spec.precision;
  if (minimum < 0 && spec.zero && !spec.left) minimum = spec.width - (negative ? 1 : 0);
  const std::size_t zeros = minimum > n ? std::size_t(minimum - n) : 0;
  const std::size_t length = (negative ? 1 : 0) + zeros + std::size_t(n);
  if (!spec.left) Pad(out, length, spec, u' ');
  if (negative) out.Add(u"-", 1);
  out.Repeat(u'0', zeros);
  while (n) out.Add(&reversed[--n], 1);
  if (spec.left) Pad(out, length, spec, u' ');
}

template <class Char>
void Text(Output& out, const Char* s, const Spec& spec) {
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
  int value = 0;  // held at INT_MAX
  for (; *f >= u'0' && *f <= u'9'; ++f) {
    const int digit = *f - u'0';
    value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
  }
  return value;
}

// Formats at most limit characters.
std::u16string Format(const char16_t* format, va_list args, std::size_t limit) {
  Output out{std::u16string(), limit};
  if (!format) return out.text;
  va_list ap;
  va_copy(ap, args);
  const char16_t* f = format;
  while (*f && out.room() > 0) {
    if (*f != u'%') {
      out.Add(f++, 1);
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
      spec.width = spec.width == INT_MIN ? INT_MAX : -spec.width;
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
        out.Add(u"%", 1);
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
        out.Add(start, std::size_t(f - start));
        break;
    }
  }
  va_end(ap);
  return out.text;
}

}  // namespace

std::u16string FormatStringV(const char16_t* format, va_list args) {
  return Format(format, args, std::u16string::npos);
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
  return CopyTruncated(out, capacity, Format(format, args, capacity ? capacity - 1 : 0).c_str());
}

std::size_t FormatText(char16_t* out, std::size_t capacity, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::size_t n = FormatTextV(out, capacity, format, args);
  va_end(args);
  return n;
}
