/*
 * Writes new text to a temporary file and renames it over the target. An AtomicFile goes from
 * write to commit, and its temporary path is set only while there is such a file to clean up. Any
 * failure removes that file and keeps the system's error number for the caller. save_atomically
 * runs both steps and logs the outcome.
 */
#include "engine/atomic_file.h"

#include "engine/save_log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qx3 {
namespace {

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        // The system may take only part of the text: if 4 of 10 bytes went out, the loop goes on
        // with the other 6.
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written also ends the loop, which might otherwise never finish.
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

constexpr std::string_view temp_suffix = "XXXXXX";
// A temporary file older than this was left by a run that was killed mid-save; a younger one
// may be another run's save in flight.
constexpr auto stale_after = std::chrono::minutes(1);

std::string temp_prefix(const std::filesystem::path& target)
{
    // For save.ini this is ".save.ini.", to which six random characters are added.
    return "." + target.filename().string() + ".";
}

// Removes the temporary files of the target that killed runs left beside it, which nothing
// else would ever remove.
void remove_left_over(const std::filesystem::path& target)
{
    const std::string prefix = temp_prefix(target);
    const size_t length = prefix.size() + temp_suffix.size();
    const auto stale = std::filesystem::file_time_type::clock::now() - stale_after;
    std::error_code ec;
    std::filesystem::directory_iterator it(target.parent_path(), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length is checked as well, because a file of the target save.ini.bak also starts
        // with ".save.ini.".
        if (name.size() != length || !name.starts_with(prefix))
            continue;
        std::error_code old;
        // On an error last_write_time gives the smallest time, which looks stale, so the error is
        // tested too.
        if (it->last_write_time(old) < stale && !old)
            std::filesystem::remove(it->path(), old);
    }
}

// Makes the rename itself durable.
void sync_folder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (temp_.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    temp_.clear();
    written_ = false;
}

bool AtomicFile::write(std::string_view text)
{
    discard();
    error_ = 0;
    std::string pattern =
        (target_.parent_path() / (temp_prefix(target_) + std::string(temp_suffix))).string();
    // mkstemp puts the real name into `pattern`, which is why it is stored only afterwards.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return failed();
    temp_ = pattern;
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    if (!ok)
        error_ = errno;
    // Closes in either case, but an earlier error keeps its place as the reason.
    if (::close(fd) != 0 && ok) {
        error_ = errno;
        ok = false;
    }
    written_ = ok;
    if (!written_)
        discard();
    return written_;
}

// Keeps the reason before the clean-up can change it.
bool AtomicFile::failed()
{
    error_ = errno;
    discard();
    return false;
}

std::string AtomicFile::error() const
{
    return error_ == 0 ? std::string() : std::strerror(error_);
}

bool AtomicFile::commit()
{
    if (!written_)
        return false;
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return failed();
    // The file now is the target, so a later discard must find nothing to remove.
    temp_.clear();
    written_ = false;
    sync_folder(target_.parent_path());
    remove_left_over(target_);
    return true;
}

bool save_atomically(const std::filesystem::path& target, std::string_view text, std::string* why)
{
    const std::string name = target.string();
    if (save_log_on())
        save_log("save " + name + ' ' + std::to_string(text.size()) + '\n' + std::string(text));
    AtomicFile file(target);
    if (file.write(text) && file.commit()) {
        save_log("saved " + name + '\n');
        return true;
    }
    save_log("unsaved " + name + '\n');
    if (why)
        *why = file.error();
    return false;
}

} // namespace qx3
