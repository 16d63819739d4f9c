#include "engine/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qx3 {
namespace {

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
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
    std::string name = ".";
    name += target_.filename().string();
    name += ".XXXXXX";
    std::string pattern = (target_.parent_path() / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    temp_ = pattern;
    const bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    written_ = ok && closed;
    if (!written_)
        discard();
    return written_;
}

bool AtomicFile::commit()
{
    if (!written_)
        return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temp_.clear();
    written_ = false;
    sync_folder(target_.parent_path());
    return true;
}

bool save_atomically(const std::filesystem::path& target, std::string_view text)
{
    AtomicFile file(target);
    return file.write(text) && file.commit();
}

} // namespace qx3
