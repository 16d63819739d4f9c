/*
 * Rebuilds g.ds_setting from its defaults, from build-time macros and from two saved files, one
 * for the game's settings and one for the ads consent. The reset comes first, because the readers
 * fill in the fresh record and some scale by its default gains. sc_locale_setup can also run
 * alone, and then changes only the list of locales and the chosen one.
 */
#include "core/setting_config.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {
namespace {

void read_saved_settings(Game& g)
{
    auto& s = g.ds_setting;
    IniFile f = g.ini(g.ds_ini.game);
    // The file keeps a fraction from 0 to 1 and the record keeps it times the gain: a saved 0.5
    // with a gain of 0.8 would give 0.4.
    s.sound.current = std::clamp(f.read_real("setting", "sound", 1), 0.0, 1.0) * s.sound.gain;
    s.music.current = std::clamp(f.read_real("setting", "music", 1), 0.0, 1.0) * s.music.gain;
    s.control_set = std::clamp(f.read_real("setting", "controls", 0), -1.0, 1.0);
    s.weapon_auto = f.read_bool("setting", "weapon_auto", true);
    const double scheme = f.read_real("setting", "control_cfg", climb_hold_direction);
    // A value other than climb_hold_jump becomes climb_hold_direction, so the field holds one of
    // the two codes whatever the file says.
    s.control_cfg = scheme == climb_hold_jump ? climb_hold_jump : climb_hold_direction;
}

void read_consent(Game& g)
{
    IniFile f = g.ini(g.ds_ini.gdpr);
    g.ds_setting.ads.gdpr_consent = f.read_bool("GDPR", "CONSENT", false);
    // Written on each run, whatever the consent reads as.
    f.write_bool("GDPR", "WITHDRAW", false);
}

// The language picks the locale and the region then refines it: "pt" with "BR" gives
// locale_brazilian. An unlisted language stays at English, so with the region "US" it ends as
// locale_english_us.
int device_locale(const Game& g)
{
    const std::string language = g.device->language();
    const std::string region = g.device->region();
    static const std::pair<const char*, int> codes[] = {
        {"en", locale_english},  {"ru", locale_russian}, {"zh", locale_chinese},
        {"fr", locale_french},   {"de", locale_german},  {"it", locale_italian},
        {"ja", locale_japanese}, {"es", locale_spanish}, {"pt", locale_portuguese},
        {"ko", locale_korean},   {"tr", locale_turkish},
    };
    int id = locale_english;
    for (auto [code, value] : codes)
        if (language == code)
            id = value;
    if (region == "US" && id == locale_english)
        return locale_english_us;
    if (region == "BR" && id == locale_portuguese)
        return locale_brazilian;
    return id;
}

} // namespace

void sc_locale_setup(Game& g)
{
    auto& s = g.ds_setting;
    s.locale_list = {locale_english,   locale_english_us, locale_russian, locale_italian,
                     locale_french,    locale_german,     locale_turkish, locale_spanish,
                     locale_brazilian, locale_portuguese};
    IniFile f = g.ini(g.ds_ini.game);
    // The device is asked only when no locale is saved. The result stays a double, so a saved
    // fraction matches no entry in the list and is replaced below.
    const double id =
        f.has("setting", "locale") ? f.read_real("setting", "locale", none) : device_locale(g);
    if (std::find(s.locale_list.begin(), s.locale_list.end(), id) != s.locale_list.end()) {
        s.locale = static_cast<int>(id);
        // A locale taken from the device is not written to the file, so the device is asked again
        // on the next run.
        return;
    }
    // Reached by a saved value outside the list and by device languages it lacks, such as
    // Japanese. English is saved here, so later runs find it in the file and no longer ask the
    // device.
    s.locale = locale_english;
    f.write_real("setting", "locale", locale_english);
}

void sc_setting_config(Game& g)
{
    auto& s = g.ds_setting;
    s = {};
    s.ads_app_key = QX3_ADS_APP_KEY;
    s.url.android = QX3_URL_ANDROID;
    s.url.ios = QX3_URL_IOS;
    s.url.privacy_policy = QX3_URL_PRIVACY_POLICY;
    s.url.gdpr_policy = QX3_URL_GDPR_POLICY;
    s.url.music_license = QX3_URL_MUSIC_LICENSE;
    s.url.developer.android = QX3_URL_DEVELOPER;
    s.url.game = s.url.android;
    read_saved_settings(g);
    read_consent(g);
    sc_locale_setup(g);
}

} // namespace qx3
