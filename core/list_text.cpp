/*
 * Turns a list of names into one line of text and back. Writing escapes every character that could
 * be taken for a separator, so reading can split at the commas first and decode each part by
 * itself. A damaged part is dropped without losing its neighbours.
 */
#include "core/list_text.h"

#include <cctype>

namespace qx3 {
namespace {

// "list:" and the elements separated by commas, every character but letters, digits, "_",
// "." and "-" written as "%" and two hex digits.
constexpr std::string_view head = "list:";

bool plain(char c)
{
    // The cast is needed because isalnum is undefined for a negative char, which a UTF-8 byte can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

int hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower-case digits are refused too, as encode writes only capitals: "%2C" decodes and "%2c"
    // does not.
    return -1;
}

void encode(std::string_view element, std::string& out)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    for (char c : element) {
        if (plain(c)) {
            out += c;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        // A comma is byte 44: 44 >> 4 is 2 and 44 & 15 is 12, so it becomes "%2C".
        out += '%';
        out += digits[u >> 4];
        out += digits[u & 15];
    }
}

// False for an element that this form could not have written; no element is empty.
bool decode(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (plain(text[i])) {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%4" has size 2, and 0 + 2 >= 2 refuses it, while "%41"
        // passes.
        if (text[i] != '%' || i + 2 >= text.size())
            return false;
        const int high = hex(text[i + 1]), low = hex(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step then passes the "%".
        i += 2;
    }
    return !out.empty();
}

} // namespace

std::string sc_list_write(const std::vector<std::string>& list)
{
    std::string out(head);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        encode(list[i], out);
    }
    return out;
}

std::vector<std::string> sc_list_read(std::string_view text)
{
    std::vector<std::string> list;
    if (!text.starts_with(head))
        return list;
    text.remove_prefix(head.size());
    std::string element;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (decode(part, element))
            list.push_back(element);
        // No comma means that was the last part. After a trailing comma the text is empty and the
        // loop ends by itself.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return list;
}

} // namespace qx3
