#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace surface::qt {

// Lines appended to a file through a shared mapping of it: a line costs a
// copy into memory and no system call, and what was appended stays in the
// file even if the process is killed, since the pages belong to the file.
// Room is reserved on the disk ahead, so a full disk ends the log, not the
// process. A log left by a killed process ends in zero bytes, which a reader
// ignores; a log closed normally is cut to its lines, and one opened again
// goes on after its last line.
class MappedLog {
public:
    // Null if the file cannot be opened, mapped or given room.
    static std::unique_ptr<MappedLog> open(const char* path, std::size_t room = std::size_t{1} << 20);
    ~MappedLog();
    MappedLog(const MappedLog&) = delete;
    MappedLog& operator=(const MappedLog&) = delete;

    // Appends `line` as it is; false once the log has stopped (no more room
    // could be had), after which nothing more is written.
    bool append(std::string_view line);

private:
    MappedLog(int fd, char* map, std::size_t capacity, std::size_t used);
    bool grow(std::size_t needed);

    int fd_;
    char* map_;
    std::size_t capacity_;
    std::size_t used_;
};

}  // namespace surface::qt
