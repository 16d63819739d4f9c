#pragma once
// An INI file: named sections of named keys holding reals or texts. It is read whole when
// opened and written back, atomically, when closed after a change; nothing of it stays open
// in between. A missing, empty or damaged file reads as empty, and a value that is missing
// or not a number reads as the default the caller gives.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qx3 {

class IniFile {
public:
    explicit IniFile(std::filesystem::path path);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    bool has(std::string_view section, std::string_view key) const;
    // A finite number written as a whole text; anything else gives the default.
    double read_real(std::string_view section, std::string_view key, double fallback) const;
    std::string read_text(std::string_view section, std::string_view key,
                          std::string_view fallback = "") const;
    // 1 is true and 0 false; anything else gives the default.
    bool read_bool(std::string_view section, std::string_view key, bool fallback) const;

    // Reals are written so that they read back exactly.
    void write_real(std::string_view section, std::string_view key, double value);
    void write_text(std::string_view section, std::string_view key, std::string_view value);
    void write_bool(std::string_view section, std::string_view key, bool value);
    void delete_key(std::string_view section, std::string_view key);
    void delete_section(std::string_view section);

    // Saves the changes, if any. False when they could not be saved; the file on disk is then
    // as it was before. A file that existed but could not be read is never written over, and
    // an empty path is nowhere: it reads as empty and keeps nothing.
    bool close();
    // Called with the reason whenever a save fails, also one made by the destructor.
    void report_failures(std::function<void(const std::string& why)> report);

private:
    bool fail(const std::string& why) const;

    struct Data;
    std::filesystem::path path_;
    std::unique_ptr<Data> data_;
    bool changed_ = false;
    bool readable_ = true;
    std::function<void(const std::string&)> report_;
};

// The text of a real that reads back as the same real.
std::string real_text(double value);

} // namespace qx3
