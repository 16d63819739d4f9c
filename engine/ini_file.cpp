/*
 * Keeps an INI file in memory: the constructor reads it, the read and write calls work on that
 * copy, and close() saves it if something changed. changed_ decides whether there is anything to
 * save, and readable_ is false when the path cannot be read, which bars saving over it. The
 * destructor calls close() too, so report_failures() must come earlier for its callback to hear of
 * a failed save.
 */
#include "engine/ini_file.h"

#include "engine/atomic_file.h"

// Our files are plain 8-bit text; no wide-character conversion is wanted.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qx3 {

struct IniFile::Data {
    // UTF-8 is on, repeated keys and multi-line values are off, so a key holds one value on one
    // line.
    CSimpleIniA ini{true, false, false};
};

namespace {

std::string text(std::string_view s)
{
    return std::string(s);
}

bool read_whole(const std::filesystem::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only in is tested: an empty file sets the fail bit on buffer, and it must still count as
    // read.
    if (in.bad())
        return false;
    out = buffer.str();
    return true;
}

// Accepts plain ASCII from space to tilde, so an empty name or one with any other byte is refused.
bool printable(std::string_view name)
{
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// What a damaged file left behind that no reader can use: keys outside every section, and
// sections and keys whose names are not text. Dropped before a save, so the file written
// stays one that any INI reader takes.
void drop_unreadable(CSimpleIniA& ini)
{
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& section : sections) {
        // A copy, since pItem points into the ini's own storage, which Delete lets go of.
        const std::string name = section.pItem;
        if (name.empty() || !printable(name)) {
            ini.Delete(name.c_str(), nullptr);
            continue;
        }
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(name.c_str(), keys);
        for (const auto& key : keys)
            if (!printable(key.pItem))
                ini.Delete(name.c_str(), std::string(key.pItem).c_str(), true);
    }
}

} // namespace

std::string real_text(double value)
{
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // whatever the locale: 0.1 stays "0.1".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

IniFile::IniFile(std::filesystem::path path)
    : path_(std::move(path)), data_(std::make_unique<Data>())
{
    if (path_.empty()) {
        readable_ = false;
        return;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    // A missing file leaves readable_ true, so the first save can create it.
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    std::string content;
    if (status.type() != std::filesystem::file_type::regular || !read_whole(path_, content)) {
        readable_ = false;
        return;
    }
    // A stray zero byte would end the text early and lose every line after it.
    std::replace(content.begin(), content.end(), '\0', '\n');
    // Text that fails to load leaves an empty set, but readable_ stays true, so a later save
    // replaces the file.
    if (data_->ini.LoadData(content) < 0)
        data_->ini.Reset();
}

IniFile::~IniFile()
{
    close();
}

// The moves are defined here because destroying Data needs its full type. The object moved from
// has no data_, which close() checks for.
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::has(std::string_view section, std::string_view key) const
{
    return data_->ini.GetValue(text(section).c_str(), text(key).c_str()) != nullptr;
}

double IniFile::read_real(std::string_view section, std::string_view key, double fallback) const
{
    const char* v = data_->ini.GetValue(text(section).c_str(), text(key).c_str());
    if (!v)
        return fallback;
    std::string_view s(v);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole text, so "12px" gives the fallback. "inf" does parse, and
    // isfinite turns it away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return fallback;
    return value;
}

std::string IniFile::read_text(std::string_view section, std::string_view key,
                               std::string_view fallback) const
{
    const char* v = data_->ini.GetValue(text(section).c_str(), text(key).c_str());
    return v ? std::string(v) : std::string(fallback);
}

bool IniFile::read_bool(std::string_view section, std::string_view key, bool fallback) const
{
    // The fallback goes in as 1 or 0, so a missing key comes back as the fallback; a stored 2
    // falls through to the last line.
    const double v = read_real(section, key, fallback ? 1 : 0);
    if (v == 1)
        return true;
    if (v == 0)
        return false;
    return fallback;
}

void IniFile::write_real(std::string_view section, std::string_view key, double value)
{
    write_text(section, key, real_text(value));
}

void IniFile::write_text(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break inside a value would start a new line of the file.
    std::string one_line(value);
    std::replace(one_line.begin(), one_line.end(), '\n', ' ');
    std::replace(one_line.begin(), one_line.end(), '\r', ' ');
    data_->ini.SetValue(text(section).c_str(), text(key).c_str(), one_line.c_str());
    changed_ = true;
}

void IniFile::write_bool(std::string_view section, std::string_view key, bool value)
{
    write_real(section, key, value ? 1 : 0);
}

void IniFile::delete_key(std::string_view section, std::string_view key)
{
    // The last argument also removes the section once its last key is gone. changed_ is set only
    // if something was deleted.
    if (data_->ini.Delete(text(section).c_str(), text(key).c_str(), true))
        changed_ = true;
}

void IniFile::delete_section(std::string_view section)
{
    if (data_->ini.Delete(text(section).c_str(), nullptr))
        changed_ = true;
}

bool IniFile::close()
{
    if (!data_ || !changed_)
        return true;
    // Cleared before the attempt, so a failed save is not tried and reported again by the
    // destructor; the next write sets it anew.
    changed_ = false;
    if (path_.empty())
        return fail("there is no folder to keep it in");
    if (!readable_)
        return fail(path_.string() + " is there but cannot be read, so it is left as it is");
    drop_unreadable(data_->ini);
    std::string out;
    if (data_->ini.Save(out) < 0)
        return fail(path_.string() + " could not be put into words");
    std::string why;
    if (!save_atomically(path_, out, &why))
        return fail(path_.string() + " could not be saved: " + why);
    return true;
}

void IniFile::report_failures(std::function<void(const std::string& why)> report)
{
    report_ = std::move(report);
}

// Always returns false, so close() can report and return in one statement. Without a callback the
// reason is dropped.
bool IniFile::fail(const std::string& why) const
{
    if (report_)
        report_(why);
    return false;
}

} // namespace qx3
