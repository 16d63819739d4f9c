#pragma once
// The outside services the game calls, each as small as the game's use of it: the phone
// platform's game services, the ad network, and the device itself. The desktop has
// stand-ins for them; tests put recorders in their place.

#include <string>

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
};

// The first of the system's preferred locales; no locale at all reads as English.
class DesktopDevice : public Device {
public:
    std::string language() const override;
    std::string region() const override;
    void keep_awake() override {}
};

} // namespace qx3
