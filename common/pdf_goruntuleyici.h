#pragma once
// Whether this computer has a program that opens PDF files. On Linux the desktop's opener is
// started in the background and reports success even when nothing can open the file, so the
// answer is looked up beforehand in the freedesktop application registry.

// True when a desktop entry in the XDG application folders declares application/pdf, or the
// desktop's mimeapps.list names an installed entry for it. Elsewhere than on freedesktop
// systems the platform reports a failed opening itself, so this is always true there.
bool pdf_goruntuleyici_var();
