#pragma once

#include <filesystem>
#include <string>

namespace tikkel {

// One game per data folder: two copies writing the same save would each overwrite the other's
// progress. The lock is a file lock on "game.lock" inside the folder, so the system lets go of it when
// the game ends in any way, a crash or a kill included. Held while the object lives.
class DataFolderLock {
public:
    enum class State {
        Held,           // this game has the folder (and removed the temporary files a crash left there)
        HeldElsewhere,  // another running game has it
        Unavailable,    // no lock can be made there (a read-only folder); the game goes on without one
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is not held, for the player.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace tikkel
