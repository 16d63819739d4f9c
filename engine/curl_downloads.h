#pragma once
// The desktop's web downloads: libcurl on one worker thread, so no step ever waits for the
// network. Only the allowed schemes are fetched, redirects included, a body larger than the
// cap is refused rather than cut short, and a complete one replaces the file whole.

#include "engine/services.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qx3 {

class World;

struct DownloadLimits {
    // libcurl's scheme list: the game fetches over https alone.
    std::string protocols = "https";
    long long max_bytes = 64 * 1024;
    long connect_seconds = 10;
    long total_seconds = 30;
};

class CurlDownloads : public WebDownloads {
public:
    explicit CurlDownloads(World& world, DownloadLimits limits = {});
    // Stops a download under way and waits for the worker.
    ~CurlDownloads() override;
    CurlDownloads(const CurlDownloads&) = delete;
    CurlDownloads& operator=(const CurlDownloads&) = delete;

    // A network interface other than the loopback one is up.
    bool connected() const override;
    int start(const std::string& address, const std::filesystem::path& file) override;

    // The answers' statuses beside 0.
    static constexpr int status_failed = -1;
    static constexpr int status_too_large = -2;

private:
    struct Job {
        int id;
        std::string address;
        std::filesystem::path file;
    };
    void work();
    int fetch(const Job& job);

    World& world_;
    DownloadLimits limits_;
    int next_id_ = 1;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

} // namespace qx3
