#pragma once
// Console lines: plain, one per message, on standard error.
#include <fmt/format.h>

#include <string_view>

namespace engine {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
