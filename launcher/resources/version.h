// The launcher's version, 1.2 build 170. Plain macros, so the resource compiler reads them.
#pragma once
#define PELKMENU_VERSION 1, 2, 170, 0
#define PELKMENU_VERSION_TEXT "1.2.170"
