#pragma once
// A Windows error code in Windows's own words, in the system's language: for the teacher's
// messages, where the C library's texts would name the wrong error.

#include <QString>

QString windows_hatasi(unsigned long kod);
