#pragma once
// The outside services the game calls, each as small as the game's use of it: the phone
// platform's game services, the ad network, the analytics service and the device itself. The
// desktop has stand-ins for them; tests put recorders in their place.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qx3 {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool signed_in() const = 0;
    // Starts the sign-in; its outcome is not awaited.
    virtual void sign_in() = 0;
    // A score of one board, in the board's own unit; the answer is not awaited.
    virtual void submit_score(const std::string& board, long long score) = 0;
    virtual void show_board(const std::string& board) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void set_test_mode(bool test) = 0;
    virtual void start(const std::string& app_key, int ad_types, bool consent) = 0;
    // 0 when an ad of the type is ready to show; any other answer means not ready.
    virtual int ready(int ad_type) const = 0;
    // A watched rewarded video is answered later by the event "ad" carrying the entry
    // "rewarded_video"; the game never waits for an ad to end.
    virtual void show_interstitial() = 0;
    virtual void show_rewarded_video() = 0;
};

// Its answers are not read: a failure to send changes nothing in the game.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void event(const std::string& name, const std::string& json) = 0;
};

// Opens a web address in the player's browser; the game passes only http and https addresses.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& address) = 0;
};

// True for an http or https address with something after its scheme: the only links the game
// opens, whatever a setting or a remote file says.
bool web_address(const std::string& address);

// The system's share sheet, offering a text and a link to the player's other programs.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text, const std::string& link) = 0;
};

// Fetches a web address into a local file off the step. Each request is answered in a later
// step by the event `download_event`, whose "id" is the request's and whose "status" is 0
// when the file is complete and in place, and below 0 when the download failed or was refused
// (the file is then as it was).
class WebDownloads {
public:
    virtual ~WebDownloads() = default;
    // Whether the device has a network to try; a download may still fail.
    virtual bool connected() const = 0;
    // The request's id, above 0.
    virtual int start(const std::string& address, const std::filesystem::path& file) = 0;
};

inline constexpr const char* download_event = "http";

class Device {
public:
    virtual ~Device() = default;
    // The two-letter language code and the region code, lower and upper case ("pt", "BR").
    virtual std::string language() const = 0;
    virtual std::string region() const = 0;
    virtual void keep_awake() = 0;
};

// Desktop stand-ins: no game services to sign in to, no ads, and a desktop that sleeps as it
// likes and speaks the language its user prefers. The scores posted and the boards asked for
// are kept, as the desktop has no boards to show.
class DesktopGameServices : public GameServices {
public:
    bool signed_in() const override { return false; }
    void sign_in() override {}
    void submit_score(const std::string& board, long long score) override
    {
        scores.emplace_back(board, score);
    }
    void show_board(const std::string& board) override { boards_shown.push_back(board); }

    std::vector<std::pair<std::string, long long>> scores;
    std::vector<std::string> boards_shown;
};

// Puts the text and the link on the desktop's clipboard, to be pasted where the player likes.
class DesktopShareSheet : public ShareSheet {
public:
    void share(const std::string& text, const std::string& link) override;
};

class World;

// Once started, always has an ad ready: a shown ad covers the window for a few seconds, marked
// as a placeholder, and a video then answers as a watched one would, so its reward is paid.
class DesktopAdNetwork : public AdNetwork {
public:
    explicit DesktopAdNetwork(World& world) : world_(world) {}
    void set_test_mode(bool) override {}
    void start(const std::string&, int, bool) override { started_ = true; }
    int ready(int) const override { return started_ ? 0 : 1; }
    void show_interstitial() override;
    void show_rewarded_video() override;

private:
    World& world_;
    bool started_ = false;
};

// Hands http and https addresses to the desktop's browser, without a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    void open(const std::string& address) override;
};

// Keeps the run's events, and adds each as a line to `log_file` once the game names one.
class DesktopAnalytics : public Analytics {
public:
    void event(const std::string& name, const std::string& json) override;

    std::vector<std::pair<std::string, std::string>> events;
    std::filesystem::path log_file;
};

// The first of the system's preferred locales; no locale at all reads as English.
class DesktopDevice : public Device {
public:
    std::string language() const override;
    std::string region() const override;
    void keep_awake() override {}
};

} // namespace qx3
