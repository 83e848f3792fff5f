#pragma once
// The two pieces every menu screen is laid out with: a picture centred on a point, and a line of
// plain text centred on a point.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

#include <optional>
#include <string>

namespace gw {

engine::Image& picture(engine::Group& parent, std::string path, engine::Vec2 centre,
                       std::optional<engine::Vec2> size = {});
engine::Text& label(engine::Group& parent, std::string text, float size, engine::Vec2 centre,
                    engine::Color color = engine::kWhite);

}  // namespace gw
