/*
 * Cuts strings into fields, probes for files below one directory and turns hex digits into
 * colours, with no shared state. An empty separator or file name throws, while unusable data gives
 * false or zero digits instead.
 */
#include "core/text_files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace gw {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    if (separator.empty()) throw std::invalid_argument("split needs a separator");
    std::size_t from = 0;
    // Each search goes on from just past the last separator, so "a,,b" cut at "," gives "a", ""
    // and "b". An empty separator would never move `from` forward, hence the throw above.
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        if (!(at == 0 && from == 0)) fields.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    if (from < text.size()) fields.emplace_back(text.substr(from));
    return fields;
}

bool fileExists(const std::filesystem::path& temporaryDirectory, std::string_view fileName) {
    if (fileName.empty()) throw std::invalid_argument("fileName is missing");
    // Names come from outside (a friend's id): one that is absolute or climbs out finds nothing.
    const std::filesystem::path name(fileName);
    // An empty directory has to fail here, since the bare name would otherwise be looked up in the
    // working directory.
    if (temporaryDirectory.empty() || name.is_absolute() ||
        std::any_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; }))
        return false;
    std::ifstream file(temporaryDirectory / name, std::ios::binary);
    return file.is_open();
}

engine::Color getRGB(std::string_view hex) {
    std::string digits;
    std::copy_if(hex.begin(), hex.end(), std::back_inserter(digits), [](char c) { return c != '#'; });
    auto channel = [&](std::size_t at) {
        // A channel needs both its digits: "#12345" gives 0x12, 0x34 and then 0, the lone 5 being
        // left out.
        if (digits.size() < at + 2) return 0;
        int value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = digits[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : 0;
            value = value * 16 + d;
        }
        return value;
    };
    return engine::Color::rgb255(channel(0), channel(2), channel(4));
}

}  // namespace gw
