// Whether an existing file may be opened for reading and writing at once (what an update open
// needs): false for a missing file, a folder, or a file the user may not write. The path is
// resolved as the other file services resolve it.
#pragma once
#include <string>

bool Files_CanOpenForUpdate(const std::string& path);
