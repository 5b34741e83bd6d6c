/*
 * Appends by copying to offset used_ of a mapping that is longer than the log's text. When a line
 * does not fit, grow replaces the mapping with a larger one, and the destructor cuts the file back
 * to used_. While map_ is set, used_ never exceeds capacity_; a null map_ means the log has
 * stopped.
 */
#include "mapped_log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace surface::qt {

namespace {

std::size_t pageRounded(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 1 gives 4096, 4096 stays as it is and 4097 gives 8192.
    return (bytes + page - 1) / page * page;
}

// Blocks for the whole mapping, so that writing into it never meets a full disk.
bool reserve(int fd, std::size_t capacity)
{
    return posix_fallocate(fd, 0, static_cast<off_t>(capacity)) == 0;
}

char* mapped(int fd, std::size_t capacity)
{
    void* map = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return map == MAP_FAILED ? nullptr : static_cast<char*>(map);
}

}  // namespace

std::unique_ptr<MappedLog> MappedLog::open(const char* path, std::size_t room)
{
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const auto existing = static_cast<std::size_t>(info.st_size);
    // At least one byte of room: an empty file opened with room 0 would otherwise ask for a length
    // of zero, which mmap refuses.
    const std::size_t capacity = pageRounded(existing + std::max<std::size_t>(room, 1));
    char* map = reserve(fd, capacity) ? mapped(fd, capacity) : nullptr;
    if (!map) {
        ::close(fd);
        return nullptr;
    }
    // After the last line, not after the zero bytes a killed writer left.
    std::size_t used = existing;
    while (used > 0 && map[used - 1] == '\0') --used;
    return std::unique_ptr<MappedLog>(new MappedLog(fd, map, capacity, used));
}

MappedLog::MappedLog(int fd, char* map, std::size_t capacity, std::size_t used)
    : fd_(fd), map_(map), capacity_(capacity), used_(used)
{
}

MappedLog::~MappedLog()
{
    if (map_) munmap(map_, capacity_);
    // Also runs after a failed grow, when map_ is null: the lines already copied are in the file
    // and used_ still marks their end.
    [[maybe_unused]] const int cut = ftruncate(fd_, static_cast<off_t>(used_));
    ::close(fd_);
}

bool MappedLog::append(std::string_view line)
{
    if (!map_) return false;
    if (used_ + line.size() > capacity_ && !grow(used_ + line.size())) return false;
    std::memcpy(map_ + used_, line.data(), line.size());
    used_ += line.size();
    return true;
}

bool MappedLog::grow(std::size_t needed)
{
    // Doubling keeps remappings rare: a full 1 MiB log that needs one more byte goes to 2 MiB,
    // while a line too long even for that gets the size it needs.
    const std::size_t capacity = pageRounded(std::max(needed, capacity_ * 2));
    munmap(map_, capacity_);
    map_ = reserve(fd_, capacity) ? mapped(fd_, capacity) : nullptr;
    if (!map_) return false;
    capacity_ = capacity;
    return true;
}

}  // namespace surface::qt
