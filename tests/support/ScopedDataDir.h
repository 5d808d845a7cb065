/*
 * Gives a test its own place on disk for as long as the object lives. The constructor makes a
 * temporary folder and directs FileSystem and the device identifier to test values; the destructor
 * undoes this and deletes the folder with all that was written.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/FileSystem.h"

namespace tikkel::test {

// A fresh data folder and a known device identifier for one test; both are put back afterwards.
class ScopedDataDir {
public:
    explicit ScopedDataDir(const char* deviceId = "test-device-0123456789") {
        std::string pattern = (std::filesystem::temp_directory_path() / "tikkel-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        FileSystem::SetDataDirectory(path_);
        SetDeviceId(deviceId);
    }
    ~ScopedDataDir() {
        // The folder is let go before it is deleted, so FileSystem is not left pointing at a path
        // that is gone.
        FileSystem::SetDataDirectory({});
        ::unsetenv("TIKKEL_DEVICE_ID");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two owners of one folder would mean that the first to go deletes it under the other.
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;

    // Static and public, so a test can switch to another identifier midway; the 1 overwrites the
    // earlier value.
    static void SetDeviceId(const char* deviceId) { ::setenv("TIKKEL_DEVICE_ID", deviceId, 1); }
    const std::filesystem::path& path() const { return path_; }
    // Expects a relative name: joining an absolute path would drop the test folder.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::optional<std::string> Read(const std::string& name) const {
        return FileSystem::ReadFile(path_ / name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace tikkel::test
