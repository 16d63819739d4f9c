/*
 * Runs downloads one at a time on a worker thread that the first start creates. A job is queued
 * under the mutex and its id returned at once; the worker gathers the body in memory, saves it and
 * posts the status to the world under that id. Raising stopping_ ends both the wait for jobs and a
 * transfer under way, and jobs still queued then get no answer. The world must outlive this
 * object, because the worker posts to it until joined.
 */
#include "engine/curl_downloads.h"

#include "engine/atomic_file.h"
#include "engine/world.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <iostream>
#include <memory>

namespace qx3 {

namespace {

// What the two libcurl callbacks share with fetch, on whose stack it lives for the whole transfer.
struct Body {
    std::string text;
    long long max_bytes = 0;
    bool too_large = false;
    const std::atomic<bool>* stopping = nullptr;
};

// Taking fewer bytes than offered makes libcurl abort the transfer, and too_large tells fetch why.
// The test comes before the append, so the text never exceeds the cap; a body of exactly max_bytes
// still passes.
size_t keep(char* data, size_t size, size_t count, void* user)
{
    auto& body = *static_cast<Body*>(user);
    const size_t n = size * count;
    if (static_cast<long long>(body.text.size() + n) > body.max_bytes) {
        body.too_large = true;
        return 0;
    }
    body.text.append(data, n);
    return n;
}

// Asked often during a transfer: a game that is ending stops it.
int go_on(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& body = *static_cast<const Body*>(user);
    return body.stopping->load() ? 1 : 0;
}

struct CurlFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

} // namespace

CurlDownloads::CurlDownloads(World& world, DownloadLimits limits)
    : world_(world), limits_(std::move(limits))
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlDownloads::~CurlDownloads()
{
    {
        // The flag is atomic, yet it is set under the lock: otherwise the worker could test it,
        // miss the notification and then sleep for good.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // There is no thread to join when nothing was ever started.
    if (worker_.joinable())
        worker_.join();
    curl_global_cleanup();
}

bool CurlDownloads::connected() const
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

int CurlDownloads::start(const std::string& address, const std::filesystem::path& file)
{
    const std::lock_guard lock(mutex_);
    const int id = next_id_++;
    jobs_.push_back({id, address, file});
    // Still under the lock, so two callers cannot both create the worker.
    if (!worker_.joinable())
        worker_ = std::thread([this] { work(); });
    wake_.notify_one();
    return id;
}

void CurlDownloads::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so start never waits for a transfer.
        const int status = fetch(job);
        world_.post_from_worker(
            {download_event,
             {{"id", static_cast<double>(job.id)}, {"status", static_cast<double>(status)}}});
    }
}

// The address is never written to the log: it may carry an access key.
int CurlDownloads::fetch(const Job& job)
{
    const std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl)
        return status_failed;
    Body body;
    body.max_bytes = limits_.max_bytes;
    body.stopping = &stopping_;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, job.address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, limits_.protocols.c_str());
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, limits_.protocols.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // This refuses early when the size is known beforehand; keep catches bodies whose size is not
    // announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_bytes));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits_.connect_seconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, limits_.total_seconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, go_on);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &body);
    // Progress calls are off by default, and without them go_on would never run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(c);
    // Tested before the general failure, because a refusal by keep reaches result as a mere write
    // error.
    if (body.too_large || result == CURLE_FILESIZE_EXCEEDED) {
        std::cerr << "download: refused, larger than " << limits_.max_bytes << " bytes\n";
        return status_too_large;
    }
    if (result != CURLE_OK) {
        std::cerr << "download: failed: " << curl_easy_strerror(result) << '\n';
        return status_failed;
    }
    std::string why;
    if (!save_atomically(job.file, body.text, &why)) {
        std::cerr << "download: not saved: " << why << '\n';
        return status_failed;
    }
    return 0;
}

} // namespace qx3
