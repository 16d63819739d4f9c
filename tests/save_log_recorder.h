#pragma once
// Listens to the game's save log (engine/save_log.h) for one test: every text a save put in
// place, in order, so a test sees each version a file went through, not only the last.

#include <cstdio>
#include <string>
#include <vector>

namespace qx3::test {

class SaveLogRecorder {
public:
    SaveLogRecorder();
    ~SaveLogRecorder();
    SaveLogRecorder(const SaveLogRecorder&) = delete;
    SaveLogRecorder& operator=(const SaveLogRecorder&) = delete;

    struct Save {
        std::string file; // the file's name, without its folder
        std::string text;
    };
    // The saves completed so far.
    std::vector<Save> saves() const;

private:
    std::FILE* log_ = nullptr;
};

} // namespace qx3::test
