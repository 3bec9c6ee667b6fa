#pragma once
// Hides the program's own files in the output folder (its lock, the files being written) from
// the teacher's file manager: the one file where each platform's way of doing that lives.

#include <QString>

// Hides the file at `yol`, or shows it again. On Linux and macOS the leading "." of those names
// hides them already; a file that cannot be hidden is only seen.
void gizli_yap(const QString &yol, bool gizli);
