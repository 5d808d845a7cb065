#include "engine/system/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
    return std::filesystem::current_path() / (folder + "-data");
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool FileSystem::WriteFileAtomic(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Cannot write " + temp.string());
        return false;
    }
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) {
            ::close(fd);
            std::filesystem::remove(temp, ec);
            Log::Warning("Cannot write " + temp.string());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        Log::Warning("Cannot replace " + path.string());
        return false;
    }
    return true;
}

std::filesystem::path FileSystem::DataDirectory() {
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
