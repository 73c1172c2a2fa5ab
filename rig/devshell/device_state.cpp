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
  static const unsigned kAngles[] = {0, 90, 180, 270};
  for (unsigned angle : kAngles) {
    wchar_t request[16];
    wsprintfW(request, L"rotate %u", angle);
    if (Is(text, request)) orientation = angle;
  }
  if (Is(text, L"sip show")) sipShown = true;
  if (Is(text, L"sip hide")) sipShown = false;
}

unsigned long AnswerQuery(const wchar_t* text) {
  if (Is(text, L"orientation")) return kAnswerBase + orientation;
  if (Is(text, L"sip")) return kAnswerBase + (sipShown ? 1 : 0);
  return 0;
}

}  // namespace devshell
