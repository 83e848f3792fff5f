#include "launcher/arrow.h"

namespace gw {

Arrow::Arrow(ArrowSetup setup) : setup_(std::move(setup)) {}

Arrow::~Arrow() = default;

void Arrow::rebuild(LauncherList) {}

void Arrow::hideCurrent() {}

void Arrow::showSawDisplay() {}

bool Arrow::hasLauncher() const {
    return false;
}

void Arrow::pauseTurnTimer() {}

void Arrow::resumeTurnTimer() {}

std::optional<engine::LauncherGrip> Arrow::grip() const {
    return std::nullopt;
}

void Arrow::stop() {}

}  // namespace gw
