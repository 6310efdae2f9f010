// File services: case-insensitive paths, whole-file reads and safe writes, text mode, bitmaps.
#include "platform/files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <system_error>

namespace {

bool PathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0' || AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return b[i] == '\0';
}

std::string JoinPath(const std::string& folder, const std::string& part) {
    if (folder.empty()) return part;
    if (folder.back() == '/') return folder + part;
    return folder + "/" + part;
}

// The entry of `folder` that matches `part` ignoring case; the first in byte order when several do.
bool FindIgnoringCase(const std::string& folder, const std::string& part, std::string& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (!SameIgnoringCase(part, entry->d_name)) continue;
        if (!any || found > entry->d_name) found = entry->d_name;
        any = true;
    }
    ::closedir(dir);
    return any;
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

bool WriteAllTo(int fd, const std::vector<uint8_t>& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::atomic<unsigned> g_tempCounter{0};

// Little-endian field readers for the bitmap header check; the caller has checked the length.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

constexpr int64_t kMaxBmpSide = 8192;
constexpr int64_t kMaxBmpPixels = 16 * 1024 * 1024;
constexpr uint32_t kBiRle8 = 1, kBiRle4 = 2;

// Refuses a bitmap whose decoded surface the file cannot back, before SDL makes that surface. Every
// field is read as SDL_LoadBMP_RW reads it: the core header's sides are unsigned 16-bit (so its rows
// always run bottom-up), the info header's signed 32-bit (a negative height runs top-down); the
// pixels start at the file header's offset counted from the file's first byte, 0 included (SDL
// seeks there as it is); only RLE8 and RLE4 are run-length rows, every other compression value is
// read as packed rows.
bool BmpHeaderPlausible(const uint8_t* data, size_t size) {
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t offBits = U32(data + 10);
    const uint32_t infoSize = U32(data + 14);
    int64_t width, height;
    uint32_t bpp, compression = 0;  // BI_RGB
    if (infoSize == 12) {
        width = U16(data + 18);
        height = U16(data + 20);
        bpp = U16(data + 24);
    } else if (infoSize >= 40) {
        if (size < 14 + 40) return false;
        width = static_cast<int32_t>(U32(data + 18));
        height = static_cast<int32_t>(U32(data + 22));
        bpp = U16(data + 28);
        compression = U32(data + 30);
    } else {
        return false;
    }
    if (height < 0) height = -height;  // top-down rows
    if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide) return false;
    if (width * height > kMaxBmpPixels) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (offBits > size) return false;
    const int64_t pixelBytes = static_cast<int64_t>(size) - offBits;
    if (compression == kBiRle8 || compression == kBiRle4) {
        // SDL's run decoder writes one byte of the surface for each pixel a code gives, into a
        // surface of (bpp + 7) / 8 bytes a pixel (one for 1-, 4- and 8-bit files). A run of two
        // bytes gives at most 255 pixels and no other code gives more for its bytes. The escapes
        // that move on without giving pixels (end of line, delta, end of bitmap) would let a few
        // bytes claim any size, so they count for nothing: the file must be able to write every
        // byte of its surface.
        const int64_t surfaceBytes = width * height * ((bpp + 7) / 8);
        return surfaceBytes <= pixelBytes / 2 * 255;
    }
    // Packed rows, each padded to four bytes; for these depths this is exactly what SDL reads a row.
    const int64_t rowBytes = ((width * bpp + 31) / 32) * 4;
    return rowBytes * height <= pixelBytes;
}

}  // namespace

std::string Files_Resolve(const std::string& path) {
    if (path.empty() || PathExists(path)) return path;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.empty()) return path;

    std::string resolved = path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const std::string exact = JoinPath(resolved, part);
        std::string found;
        if (part == "." || part == ".." || PathExists(exact)) {
            resolved = exact;
        } else if (FindIgnoringCase(resolved, part, found)) {
            resolved = JoinPath(resolved, found);
        } else if (i + 1 == parts.size()) {
            resolved = exact;  // a new file in a folder that was found
        } else {
            return path;
        }
    }
    if (path.back() == '/' && resolved.back() != '/') resolved += '/';
    return resolved;
}

bool Files_Exists(const std::string& path) { return PathExists(Files_Resolve(path)); }

bool Files_IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(Files_Resolve(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files_ReadBinary(const std::string& path, std::vector<uint8_t>& out) {
    return ReadAll(Files_Resolve(path), out);
}

bool Files_WriteBinary(const std::string& path, const std::vector<uint8_t>& data, std::string* reason) {
    // The system's word for the first step that failed, before a clean-up can change errno.
    auto fail = [reason](int error) {
        if (reason) *reason = std::generic_category().message(error);
        return false;
    };
    const std::string target = Files_Resolve(path);
    if (target.empty()) return fail(ENOENT);
    // Write everything to a new file beside the target, then rename it over the target: the old
    // file stays whole until the new one is complete.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);
    int error = 0;
    if (!WriteAllTo(fd, data)) error = errno ? errno : EIO;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (!error) return true;
    ::unlink(temp.c_str());
    return fail(error);
}

std::vector<uint8_t> Files_TextEncode(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> stored;
    stored.reserve(raw.size() + raw.size() / 8);
    for (uint8_t b : raw) {
        if (b == 0x0A) stored.push_back(0x0D);
        stored.push_back(b);
    }
    return stored;
}

std::vector<uint8_t> Files_TextDecode(const std::vector<uint8_t>& stored) {
    std::vector<uint8_t> raw;
    raw.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        // Only a 0x0D directly before a 0x0A is dropped; a lone 0x0D is data.
        if (stored[i] == 0x0D && i + 1 < stored.size() && stored[i + 1] == 0x0A) continue;
        raw.push_back(stored[i]);
    }
    return raw;
}

bool Files_ReadText(const std::string& path, std::vector<uint8_t>& out) {
    std::vector<uint8_t> stored;
    if (!Files_ReadBinary(path, stored)) return false;
    out = Files_TextDecode(stored);
    return true;
}

bool Files_WriteText(const std::string& path, const std::vector<uint8_t>& data, std::string* reason) {
    return Files_WriteBinary(path, Files_TextEncode(data), reason);
}

bool Files_LoadBmpFromMemory(const uint8_t* data, size_t size, Image& out) {
    if (!data || size > static_cast<size_t>(INT_MAX) || !BmpHeaderPlausible(data, size)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    bool ok = rgb->w > 0 && rgb->h > 0 && SDL_LockSurface(rgb) == 0;
    if (ok) {
        Image image;
        image.width = rgb->w;
        image.height = rgb->h;
        const size_t rowBytes = static_cast<size_t>(rgb->w) * 3;
        image.rgb.resize(rowBytes * static_cast<size_t>(rgb->h));
        const auto* src = static_cast<const uint8_t*>(rgb->pixels);
        for (int y = 0; y < rgb->h; ++y) {
            std::copy_n(src + static_cast<size_t>(y) * rgb->pitch, rowBytes, image.rgb.data() + y * rowBytes);
        }
        SDL_UnlockSurface(rgb);
        out = std::move(image);
    }
    SDL_FreeSurface(rgb);
    return ok;
}

bool Files_LoadBmp(const std::string& path, Image& out) {
    std::vector<uint8_t> bytes;
    if (!Files_ReadBinary(path, bytes) || bytes.empty()) return false;
    return Files_LoadBmpFromMemory(bytes.data(), bytes.size(), out);
}
