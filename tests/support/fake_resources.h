#pragma once
// Resources for engine tests: pictures have the sizes listed in `images` (their pixels twice
// that), every character of text is half the font size wide, and a line is 1.25 sizes high.
// Requests for pictures that are not listed are counted, once per path, like the real ones log.
#include "engine/display/bitmap_font.h"
#include "engine/display/canvas.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine::testing {

class FakeResources : public Resources {
public:
    std::map<std::string, Vec2, std::less<>> images;
    std::map<std::string, BitmapFont, std::less<>> fonts;
    std::set<std::string, std::less<>> missing;  // each path asked for and not found

    const ImageInfo* image(std::string_view path) override {
        auto it = images.find(path);
        if (it == images.end()) {
            missing.emplace(path);
            return nullptr;
        }
        auto& info = infos_[it->first];
        info = {static_cast<TextureId>(std::distance(images.begin(), it) + 1),
                static_cast<int>(it->second.x * 2), static_cast<int>(it->second.y * 2), it->second};
        return &info;
    }

    TextLayout layoutText(const TextStyle& style, std::string_view text, float wrapWidth) override {
        TextLayout layout;
        const float charWidth = style.size / 2;
        layout.lineHeight = style.size * 1.25f;
        layout.ascent = style.size;
        auto push = [&](std::string line) {
            const float w = static_cast<float>(line.size()) * charWidth;
            layout.lines.push_back({std::move(line), w});
            layout.size.x = std::max(layout.size.x, w);
        };
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            std::string_view para =
                text.substr(start, end == std::string_view::npos ? text.npos : end - start);
            if (wrapWidth <= 0) {
                push(std::string(para));
            } else {
                std::string line;
                std::size_t i = 0;
                while (i <= para.size()) {
                    const std::size_t sp = std::min(para.find(' ', i), para.size());
                    const std::string word(para.substr(i, sp - i));
                    const std::string candidate = line.empty() ? word : line + " " + word;
                    if (!line.empty() && static_cast<float>(candidate.size()) * charWidth > wrapWidth) {
                        push(line);
                        line = word;
                    } else {
                        line = candidate;
                    }
                    i = sp + 1;
                }
                push(line);
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        layout.size.y = static_cast<float>(layout.lines.size()) * layout.lineHeight;
        return layout;
    }

    const BitmapFont* bitmapFont(std::string_view name) override {
        auto it = fonts.find(name);
        return it == fonts.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, ImageInfo, std::less<>> infos_;
};

}  // namespace engine::testing
