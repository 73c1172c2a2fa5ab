// Close button decisions.
#include "launcher/indicators/close_faces.h"

CloseFace ChooseCloseFace(bool okStyle, bool pressed) {
  return CloseFace((okStyle ? FACE_OK : FACE_CLOSE) + (pressed ? 1 : 0));
}

FacePlacement PlaceCloseFace(int imageWidth, int imageHeight, int buttonW, int buttonH,
                             CloseFace face) {
  FacePlacement p{};
  p.width = imageWidth / 4;
  p.height = imageHeight;
  p.srcX = int(face) * p.width;
  p.x = buttonW > p.width ? (buttonW - p.width) / 2 : 0;
  p.y = buttonH - p.height >= 1 ? (buttonH - p.height) / 2 : 0;
  return p;
}

bool OnCloseButton(int x, int y, int buttonW, int buttonH) {
  return pl::DWORD(x) <= pl::DWORD(buttonW) && pl::DWORD(y) <= pl::DWORD(buttonH);
}

ReleaseAction ChooseReleaseAction(bool pressedInside, const ReleaseTarget& target,
                                  bool minimiseTasks) {
  if (!pressedInside) return ReleaseAction::kNone;
  if (target.okStyle) return ReleaseAction::kOk;
  if (target.closesWithOkCancel) return ReleaseAction::kOkThenCancel;
  if (target.keptOpen || minimiseTasks) return ReleaseAction::kNextTask;
  return ReleaseAction::kClose;
}
