/*
 * Catches the game's save log in a temporary file and parses it into finished saves. The
 * constructor passes the file's descriptor through an environment variable, and saves() rereads
 * the whole log on each call. The variable belongs to the process, so only one recorder should
 * live at a time.
 */
#include "tests/save_log_recorder.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace qx3::test {

SaveLogRecorder::SaveLogRecorder() : log_(std::tmpfile())
{
    if (log_)
        setenv("QX3_SAVE_LOG_FD", std::to_string(fileno(log_)).c_str(), 1);
}

SaveLogRecorder::~SaveLogRecorder()
{
    unsetenv("QX3_SAVE_LOG_FD");
    if (log_)
        std::fclose(log_);
}

std::vector<SaveLogRecorder::Save> SaveLogRecorder::saves() const
{
    std::string all;
    if (log_) {
        std::rewind(log_);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, log_)) > 0;)
            all.append(buffer, n);
        // Back to the end, so that writes sharing this file position append after the reading.
        std::fseek(log_, 0, SEEK_END);
    }
    std::vector<Save> out;
    std::map<std::string, std::string> pending;
    size_t at = 0;
    while (at < all.size()) {
        const size_t end = all.find('\n', at);
        if (end == std::string::npos)
            break;
        const std::string line = all.substr(at, end - at);
        at = end + 1;
        const size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        std::string path = space == std::string::npos ? std::string() : line.substr(space + 1);
        // The size follows the last space, so paths may contain spaces. Exactly that many bytes
        // are then skipped, so newlines inside the text are not taken for log lines.
        if (kind == "save") {
            const size_t last = path.rfind(' ');
            const size_t size = std::stoul(path.substr(last + 1));
            path.resize(last);
            pending[path] = all.substr(at, size);
            at += size;
        } else if (kind == "saved" && pending.count(path)) {
            out.push_back({std::filesystem::path(path).filename().string(), pending[path]});
            pending.erase(path);
        }
    }
    return out;
}

} // namespace qx3::test
