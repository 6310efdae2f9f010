/*
 * Resolves the path, requires a regular file, then opens it read-write and closes it at once,
 * reporting only whether that open succeeded.
 */
#include "platform/files_update.h"

#include "platform/files.h"

#include <cstdio>
#include <sys/stat.h>

bool Files_CanOpenForUpdate(const std::string& path) {
    const std::string resolved = Files_Resolve(path);
    struct stat st;
    if (stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::FILE* f = std::fopen(resolved.c_str(), "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
}
