// The device state the stand-in shell keeps between requests.
#include "rig/devshell/device_state.h"

#include <windows.h>

namespace devshell {
namespace {

unsigned orientation = 0;  // degrees
bool sipShown = false;

bool Is(const wchar_t* text, const wchar_t* word) { return lstrcmpW(text, word) == 0; }

}  // namespace

void NoteRequest(const wchar_t* text) {
  static const struct {
    const wchar_t* request;
    unsigned degrees;
  } kRotations[] = {{L"rotate 0", 0}, {L"rotate 90", 90}, {L"rotate 180", 180}, {L"rotate 270", 270}};
  for (const auto& r : kRotations)
    if (Is(text, r.request)) orientation = r.degrees;
  if (Is(text, L"sip show")) sipShown = true;
  if (Is(text, L"sip hide")) sipShown = false;
}

unsigned long AnswerQuery(const wchar_t* text) {
  if (Is(text, L"orientation")) return kAnswerBase + orientation;
  if (Is(text, L"sip")) return kAnswerBase + (sipShown ? 1 : 0);
  return 0;
}

}  // namespace devshell
