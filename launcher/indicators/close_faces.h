// The close button's decisions: which face of the four-face image it shows and where, whether
// a pen point lies on the button, and what a release does to the task in front.
#pragma once
#include "platform/types.h"

constexpr int kCloseButtonSize = 26;  // at 96 dpi, square

enum CloseFace { FACE_CLOSE = 0, FACE_CLOSE_PRESSED = 1, FACE_OK = 2, FACE_OK_PRESSED = 3 };

CloseFace ChooseCloseFace(bool okStyle, bool pressed);

struct FacePlacement {
  int srcX, srcY, width, height;  // the face in the image
  int x, y;                       // where it goes in the button
};

// Faces are a quarter of the image wide and its full height, centred in a button of
// buttonW x buttonH pixels when smaller than it.
FacePlacement PlaceCloseFace(int imageWidth, int imageHeight, int buttonW, int buttonH,
                             CloseFace face);

// x <= buttonW and y <= buttonH, taken as unsigned: points left of or above the button lie
// outside it (they come from a captured pen).
bool OnCloseButton(int x, int y, int buttonW, int buttonH);

enum class ReleaseAction { kNone, kOk, kOkThenCancel, kNextTask, kClose };

struct ReleaseTarget {
  bool okStyle;            // WS_EX_CAPTIONOKBTN: the window shows OK instead of a close cross
  bool closesWithOkCancel;
  bool keptOpen;
};

ReleaseAction ChooseReleaseAction(bool pressedInside, const ReleaseTarget& target,
                                  bool minimiseTasks);
