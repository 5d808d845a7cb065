/*
 * Finds the data and assets folders and reads, replaces and sets aside files in them. The folders
 * are worked out anew on each call from the environment, the app's identity and two process-wide
 * overrides, so a later setter call takes effect at once. Reads give back a whole file or nothing.
 * Writes go to a uniquely named temporary file next to the target and reach the real name only
 * through a rename.
 */
#include "engine/system/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/system/AppIdentity.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

std::filesystem::path& DataDirectoryOverride() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& AssetsDirectoryOverride() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path DefaultDataDirectory() {
    if (const char* env = AppIdentity::Environment("DATA_DIR")) return env;
    const std::string& folder = AppIdentity::Get().dataFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / folder;
    // Without a home folder the data lands under the working directory, as "game-data" for the
    // folder name "game".
    return std::filesystem::current_path() / (folder + "-data");
}

constexpr std::string_view kTemporaryMark = ".tmp.";

// A name no other writer uses, so two writers (or two saves in one process) never share a temporary.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    // The process id tells processes apart and the counter tells writes within one apart: the
    // first write of "save.json" in process 4242 uses "save.json.tmp.4242.0". It stays in the
    // target's folder because a rename cannot cross filesystems.
    static std::atomic<unsigned> counter{0};
    return path.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "." +
           std::to_string(counter++);
}

// Makes a rename in the folder durable. Filesystems that cannot sync a folder say EINVAL: nothing more
// can be done there, and the file itself is already on disk.
bool SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // An error while looking, such as a folder that may not be searched, counts as "does not
    // exist" rather than throwing.
    return std::filesystem::exists(path, ec);
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in pieces up to the limit, so neither a huge file nor an endless device fills the memory.
    std::string contents;
    char piece[1 << 16];
    // The last piece usually comes up short, which makes read report failure, so gcount decides
    // whether there are bytes left to keep. A file of 70000 bytes arrives as 65536 and then 4464.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        contents.append(piece, static_cast<size_t>(in.gcount()));
        if (contents.size() > kMaxReadBytes) {
            Log::Warning(path.string() + " is larger than " + std::to_string(kMaxReadBytes) +
                         " bytes; not read");
            return std::nullopt;
        }
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error, and then the
    // part read so far is dropped.
    if (in.bad()) return std::nullopt;
    return contents;
}

bool FileSystem::WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                                 std::string* problem) {
    std::error_code ec;
    // An error here is not checked, because opening the temporary file then fails and reports the
    // reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = TemporaryFor(path);
    // The reason is taken at once, before cleaning up can change errno.
    const auto fail = [&](int fd, const std::string& what) {
        // A write that returns 0 sets no errno, so EIO stands in as the reason.
        const std::string reason = std::strerror(errno ? errno : EIO);
        if (fd >= 0) ::close(fd);
        std::filesystem::remove(temp, ec);
        Log::Warning(what + ": " + reason);
        if (problem) *problem = reason;
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(fd, "Cannot write " + temp.string());
    size_t written = 0;
    while (written < contents.size()) {
        // Cleared so that a write returning 0 is not blamed on an older error.
        errno = 0;
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        // A signal came before any byte was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(fd, "Cannot write " + temp.string());
        // A write may take only part of the data; the next round goes on from there.
        written += static_cast<size_t>(n);
    }
    // The data has to be on disk before the rename, or a power cut could leave the final name
    // pointing at an incomplete file.
    if (::fsync(fd) != 0) return fail(fd, "Cannot flush " + temp.string());
    ::close(fd);
    // The descriptor is already closed here, so fail gets -1 and does not close it a second time.
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(-1, "Cannot replace " + path.string());
    // Until the folder is flushed, a power cut can still lose the new name (and with it the new file).
    if (!SyncDirectory(path.parent_path())) return fail(-1, "Cannot flush the folder of " + path.string());
    return true;
}

std::optional<std::filesystem::path> FileSystem::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".unreadable";
    for (int n = 2; Exists(aside); ++n) aside = path.string() + ".unreadable-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Error("Cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return aside;
}

void FileSystem::RemoveLeftoverTemporaryFiles(const std::filesystem::path& directory) {
    // A folder that cannot be opened gives an empty iteration. Names match on the mark alone,
    // whatever process id follows it, since the leftovers come from earlier processes.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.path().filename().string().find(kTemporaryMark) != std::string::npos)
            std::filesystem::remove(entry.path(), ec);
}

std::filesystem::path FileSystem::DataDirectory() {
    // An empty override means none was set. Unlike the assets folder, an override here wins over
    // the environment variable.
    std::filesystem::path dir =
        DataDirectoryOverride().empty() ? DefaultDataDirectory() : DataDirectoryOverride();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

void FileSystem::SetDataDirectory(std::filesystem::path directory) {
    DataDirectoryOverride() = std::move(directory);
}

std::filesystem::path FileSystem::AssetsDirectory() {
    // The variable comes first, so it wins even after SetAssetsDirectory.
    if (const char* env = AppIdentity::Environment("ASSETS_DIR")) return env;
    if (!AssetsDirectoryOverride().empty()) return AssetsDirectoryOverride();
    return TIKKEL_SOURCE_ASSETS_DIR;
}

void FileSystem::SetAssetsDirectory(std::filesystem::path directory) {
    AssetsDirectoryOverride() = std::move(directory);
}

std::optional<std::string> FileSystem::ReadAsset(std::string_view relativePath) {
    return ReadFile(AssetsDirectory() / std::filesystem::path(relativePath));
}

}  // namespace tikkel
