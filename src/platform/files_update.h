// Whether an existing file may be opened for reading and writing at once (what an update open
// needs): false for a missing file, a folder, or a file the user may not write.
#pragma once
#include <string>

bool Files_CanOpenForUpdate(const std::string& path);
