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

class Device {
public:
    virtual ~Device() = default;
    // The two-letter language code and the region code, lower and upper case ("pt", "BR").
    virtual std::string language() const = 0;
    virtual std::string region() const = 0;
    virtual void keep_awake() = 0;
};

// Desktop stand-ins: no game services to sign in to, no ads, and a desktop that sleeps as it
// likes and speaks the language its user prefers.
class DesktopGameServices : public GameServices {
public:
    bool signed_in() const override { return false; }
    void sign_in() override {}
};

class DesktopAdNetwork : public AdNetwork {
public:
    void set_test_mode(bool) override {}
    void start(const std::string&, int, bool) override {}
    int ready(int) const override { return 1; }
    void show_interstitial() override {}
    void show_rewarded_video() override {}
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
