/*
 * Takes an exclusive file lock in the constructor and keeps its descriptor open until the
 * destructor, since closing it is what lets go of the lock. When that fails, no descriptor is
 * kept, only a state and a message.
 */
#include "engine/system/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/system/AppIdentity.h"
#include "engine/system/FileSystem.h"

namespace tikkel {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "game.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that cannot be opened for writing may still be readable, and flock works on
    // either.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = "cannot make " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        // Only with the lock held, since another running game could still be writing its temporary
        // files.
        FileSystem::RemoveLeftoverTemporaryFiles(folder);
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    problem_ = state_ == State::HeldElsewhere
                   ? "another copy of " + AppIdentity::Get().title +
                         " is already playing with the data folder " + folder.string()
                   : "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tikkel
