#include "engine/atomic_file.h"

#include <cerrno>
#include <cstring>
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
    error_ = 0;
    std::string name = ".";
    name += target_.filename().string();
    name += ".XXXXXX";
    std::string pattern = (target_.parent_path() / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return failed();
    temp_ = pattern;
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    if (!ok)
        error_ = errno;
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
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return failed();
    temp_.clear();
    written_ = false;
    sync_folder(target_.parent_path());
    return true;
}

bool save_atomically(const std::filesystem::path& target, std::string_view text, std::string* why)
{
    AtomicFile file(target);
    if (file.write(text) && file.commit())
        return true;
    if (why)
        *why = file.error();
    return false;
}

} // namespace qx3
