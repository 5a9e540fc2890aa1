/*
 * Reads and writes whole files through POSIX calls. Both ways of reading, into a string or as a
 * memory mapping, open the file through the same self-closing handle and accept only regular
 * files, so a folder or device counts as unreadable. Writing goes through a temporary file and a
 * rename, then raises a shared event, so listeners hear of a file only once it is in place.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An open file descriptor that closes itself.
struct FileHandle {
    int fd;
    explicit FileHandle(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
    // The size of a regular file; nothing for a folder or a device.
    std::optional<size_t> RegularSize() const {
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        return static_cast<size_t>(st.st_size);
    }
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    FileHandle file(path);
    auto size = file.RegularSize();
    if (!size) return std::nullopt;
    // Read straight into the string, sized from the file; a file that grows
    // meanwhile is read to its end.
    std::string text(*size, '\0');
    size_t done = 0;
    for (;;) {
        // Keeps room for at least one byte, since a read of length zero returns 0 and would pass
        // for the end of the file. A 10-byte file is read in full, grows the string to 4106, gets
        // 0 from the next read and is cut back to 10.
        if (done == text.size()) text.resize(text.size() + 4096);
        ssize_t n = ::read(file.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    return text;
}

MappedFile::MappedFile(const std::filesystem::path& path) {
    FileHandle file(path);
    auto size = file.RegularSize();
    if (!size) return;
    ok_ = true;
    // mmap refuses a length of zero, so an empty file counts as a success with data_ left null.
    if (*size == 0) return;  // nothing to map
    // The mapping outlives the descriptor, which the handle closes on return.
    void* p = ::mmap(nullptr, *size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (p == MAP_FAILED) {
        ok_ = false;
        return;
    }
    data_ = p;
    size_ = *size;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(data_, size_);
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Cannot write " + tmp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    // Closes even after a failed flush. The rename runs only when both succeeded, so until then
    // the old file keeps its content.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    FileWritten().Invoke(path);
    return true;
}

Event<const std::filesystem::path&>& FileWritten() {
    static Event<const std::filesystem::path&> event;
    return event;
}

}  // namespace engine
