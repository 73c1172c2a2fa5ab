// Desktop only: the device services that a desktop lacks are requests to the stand-in shell
// (the rig's devshell), which includes this header for the protocol. A program that would power
// off, reset, rotate or switch the input panel on a device sends the top bar a WM_COPYDATA whose
// dwData is one of the codes below and whose data is the request as UTF-16 text, such as
// u"poweroff", u"softreset", u"rotate 90" or u"sip show". The shell appends the text as one line
// to its device log and shows it on the bar; it answers TRUE when it took the request. The host
// itself is never reset, rotated, turned off or made full screen. No <windows.h> here: the
// shell and the tests on the host include it as it is.
#pragma once

namespace devshell {

enum RequestCode : unsigned long {
  kRequestPower = 1,       // "poweroff", "softreset", "hardreset"
  kRequestDisplay = 2,     // "screenoff", "screenon", "rotate <degrees>"
  kRequestInputPanel = 3,  // "sip show", "sip hide"
  kRequestFullScreen = 4,  // "fullscreen on", "fullscreen off"
  kRequestOther = 5,       // anything else a device shell would do
  kRequestButton = 6,      // "button <shortcut file>": a hardware button bound to it is pressed
  kRequestQuery = 7,       // "orientation", "sip": asks for what the shell keeps (not logged)
};

// A query's answer: kAnswerBase + the value (the orientation in degrees; 1 when the input panel
// is shown, else 0). Like any request not taken, an unknown query answers 0.
constexpr unsigned long kAnswerBase = 0x100;

constexpr unsigned kMaxRequestChars = 259;  // longer texts are cut to this length

}  // namespace devshell

namespace w32 {

// Sends the request text; false when there is no shell or it did not take the request.
bool SendDeviceRequest(devshell::RequestCode code, const wchar_t* text);

// Asks the shell for a value it keeps ("orientation", "sip"); false when there is no shell.
bool QueryDevice(const wchar_t* what, unsigned* value);

}  // namespace w32
