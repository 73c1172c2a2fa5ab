// What the stand-in shell keeps of the device requests it took: the screen orientation and
// whether the input panel is shown, which programs ask for with kRequestQuery.
#pragma once
#include "platform/win32/devshell_link.h"

namespace devshell {

// Notes a request the shell took ("rotate 90", "sip show", "sip hide"); others change nothing.
void NoteRequest(const wchar_t* text);

// The answer to a query ("orientation", "sip"): kAnswerBase + the value; 0 for any other text.
unsigned long AnswerQuery(const wchar_t* text);

}  // namespace devshell
