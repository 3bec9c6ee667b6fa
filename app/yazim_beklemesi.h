#pragma once
// While a write waits for another copy of the program to let go of the output folder, the
// windows go on answering: a busy cursor, the status line saying why, events handled between the
// tries.

#include "klasor_kilidi.h"

#include <functional>

class QStatusBar;

// The wait to give KlasorKilidi::bekleyis_ayarla: `cubuk` returns the status bar of the window
// whose button started the write.
KlasorKilidi::Bekleyis arayuzlu_bekleyis(std::function<QStatusBar *()> cubuk);
