// Fake gesture recogniser: answers what the test set.
#include "platform/fake/gesture.h"

#include <string>

#include "platform/fake/world.h"
#include "platform/gesture.h"

namespace {

struct GestureState {
  pl::DWORD answer = 0;
};

}  // namespace

namespace fake {

void SetGestureAnswer(pl::DWORD answer) { State<GestureState>().answer = answer; }

}  // namespace fake

namespace pl {

DWORD SHRecognizeGesture(const SHRGINFO* info) {
  if (!info) return 0;
  fake::Log("SHRecognizeGesture size=" + std::to_string(info->cbSize) + " " +
            std::to_string(reinterpret_cast<std::uintptr_t>(info->hwndClient)) + " " +
            std::to_string(info->ptDown.x) + "," + std::to_string(info->ptDown.y) +
            " flags=" + std::to_string(info->dwFlags));
  DWORD answer = fake::State<GestureState>().answer;
  fake::State<GestureState>().answer = 0;
  return answer;
}

}  // namespace pl
