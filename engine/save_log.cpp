#include "engine/save_log.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace qx3 {
namespace {

constexpr const char* log_variable = "QX3_SAVE_LOG_FD";

// The descriptor the environment names, or -1: read at every record, so nothing of it is
// kept between calls.
int log_fd()
{
    const char* value = std::getenv(log_variable);
    if (!value)
        return -1;
    int fd = -1;
    const char* end = value + std::strlen(value);
    const auto [last, ec] = std::from_chars(value, end, fd);
    return ec == std::errc() && last == end && fd > STDERR_FILENO ? fd : -1;
}

} // namespace

bool save_log_on()
{
    return log_fd() >= 0;
}

void save_log(std::string_view record)
{
    const int fd = log_fd();
    if (fd < 0)
        return;
    while (!record.empty()) {
        const ssize_t n = ::write(fd, record.data(), record.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        record.remove_prefix(static_cast<size_t>(n));
    }
}

} // namespace qx3
