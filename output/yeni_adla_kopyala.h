#pragma once
// Where a folder offers neither a move that refuses to replace nor a hard link (some network
// shares and FUSE folders), a file still reaches its name: copied into a file created new.

#include "uzerine_yazmadan.h"

// Copies the finished file `eski` into a file created at `yeni` only if nothing bears that name,
// puts it on the disk and removes `eski`. Only under the folder's lock, which keeps every copy of
// the program out: a copy cut off half way leaves a file it made itself. A copy that fails
// removes what it made and leaves `eski` for the caller.
Tasima yeni_adla_kopyala(const QString &eski, const QString &yeni);
