#pragma once
// Saving a file whole or not at all: the text goes to a temporary file beside the old one,
// is flushed to the disk, and only then takes the old file's place, so a crash or a full
// disk leaves either the old file or the new one, never half of one.

#include <filesystem>
#include <string>
#include <string_view>

namespace qx3 {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    // A write that was never committed leaves the old file as it was.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writes the whole new text into the temporary file and syncs it; false on any failure.
    bool write(std::string_view text);
    // Puts the written text in the target's place and syncs the folder; false on failure.
    bool commit();
    // The system's reason for the last failure.
    std::string error() const;

private:
    void discard();
    bool failed();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    bool written_ = false;
    int error_ = 0;
};

// Writes a file atomically in one call; on failure, the system's reason goes to `why`.
bool save_atomically(const std::filesystem::path& target, std::string_view text,
                     std::string* why = nullptr);

} // namespace qx3
