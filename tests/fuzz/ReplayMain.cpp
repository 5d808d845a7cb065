// Runs a fuzz target over every file of the folders (or files) named on the command line.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void RunOne(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        // Paths are gathered before any input runs, so files changed by the target cannot disturb
        // the directory walk.
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(arg)) {
            // Subfolders are skipped, not entered.
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
        for (const auto& file : files) {
            RunOne(file);
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // Running nothing counts as failure, so an empty corpus cannot pass unnoticed. A target
    // reports a bad input by aborting, which ends the program before this point.
    return count > 0 ? 0 : 1;
}
