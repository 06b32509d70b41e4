// A folder below the system's temporary folder that belongs to this process
// alone, so that nothing another process left there reaches the code under
// test; removed with what it holds when the object goes.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzztest {

class TProcessFolder {
public:
    // "<stem>-<process id>-<n>", with the first n not taken.
    explicit TProcessFolder(const std::string& stem)
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int n = 0;; ++n) {
            path = base / (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(n));
            std::error_code ec;
            if (std::filesystem::create_directory(path, ec)) break;
        }
    }
    ~TProcessFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TProcessFolder(const TProcessFolder&) = delete;
    TProcessFolder& operator=(const TProcessFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace fuzztest
