/*
 * Draws one picture that shows many levels side by side, each with the paths its saws take. Every
 * level is played in a child process, which saves a screenshot to a scratch folder and returns the
 * background's bounds and the flights as one line of JSON. Once all children are done, the parent
 * parses those lines in order, scales each screenshot into its tile and dots the flights over it.
 */
#include "sheet.h"

#include "engine/desktop/font_table.h"
#include "level_run.h"
#include "probe.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace levels {

using namespace std::chrono_literals;

namespace {
// A 480 by 320 stage keeps its shape at 320 by 213. With the label strip above each tile, a row is
// 231 pixels high.
constexpr int kColumns = 6, kTileWidth = 320, kTileHeight = 213, kLabel = 18;

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Pictures the level as play begins, uncovered, then plays its solution from a fresh start,
// noting where every moving saw goes.
std::string recordLevel(int level, const std::filesystem::path& root, const std::filesystem::path& picture) {
    nlohmann::json out{{"level", level}, {"picture", picture.string()}};
    {
        auto started = LevelRun::start(level);
        if (!started) {
            out["error"] = started.error();
            return out.dump();
        }
        LevelRun& run = **started;
        // A cover that stays is noted as an error, but the picture is still taken, so the tile
        // shows what stood in the way.
        if (auto covers = run.closeCovers(); !covers) out["error"] = covers.error();
        run.session().runFor(2500ms);  // the opening pan
        if (auto failure = run.session().picture(picture)) out["error"] = *failure;
        // The whole background, not its part on the stage: it spans the world, which the stage
        // shows only a part of, and world points are placed on the picture by it.
        for (const drive::Seen& seen : drive::seenOnStage(run.session().runtime().stage())) {
            if (!seen.name.starts_with("image/themes/bg_")) continue;
            const engine::Rect whole = seen.object->contentBounds();
            out["background"] = {whole.x, whole.y, whole.width, whole.height};
        }
    }
    // The second game starts only after the block above has destroyed the first. closeCovers is
    // not called here: any cover is left to the solution's own lines.
    auto started = LevelRun::start(level);
    if (!started) {
        out["error"] = started.error();
        return out.dump();
    }
    LevelRun& run = **started;
    drive::Session& session = run.session();
    // Each saw's path in world points; pictures that never move (the tray) are dropped later.
    std::map<const engine::DisplayObject*, std::vector<engine::Vec2>> paths;
    session.watchTick = [&] {
        for (const drive::Seen& seen : drive::seenOnStage(session.runtime().stage())) {
            if (!seen.name.starts_with("weapon/")) continue;
            // Only moves are kept: a point a tick for the tray's still pictures would outgrow the
            // pipe that carries the result home, and the level's process would wait on it for ever.
            auto& path = paths[seen.object];
            if (path.empty() || path.back() != seen.object->position())
                path.push_back(seen.object->position());
        }
    };
    // Without a readable solution the flights stay an empty array, which is no error: the tile
    // then shows the picture alone.
    if (const auto text = readText(solutionPath(root, level))) {
        if (const auto script = drive::parseScript(*text); script.script) {
            run.play(script.script->lines);
            run.settle();
        }
    }
    // The callback refers to paths, which is destroyed before the session, so it must be gone
    // before this function returns.
    session.watchTick = nullptr;
    nlohmann::json flights = nlohmann::json::array();
    for (const auto& [object, points] : paths) {
        // The distance is taken between the first and last points, not along the path: ends 9
        // units apart drop it, 10 keep it.
        if (points.size() < 2 || (points.front() - points.back()).length() < 10) continue;
        nlohmann::json path = nlohmann::json::array();
        for (const auto& p : points) path.push_back({p.x, p.y});
        flights.push_back(std::move(path));
    }
    out["flights"] = std::move(flights);
    return out.dump();
}

void dot(SDL_Surface* sheet, int x, int y, Uint32 colour) {
    SDL_Rect r{x - 1, y - 1, 3, 3};
    SDL_FillRect(sheet, &r, colour);
}

// Places a tile by its index in the list: index 7 is column 1, row 1, so left is 320 and top is
// 231. Needs a JSON object, but each field may be absent: without a font the label strip stays
// blank, and without a picture the tile keeps the sheet's fill.
void drawTile(SDL_Surface* sheet, TTF_Font* font, const nlohmann::json& level, int index) {
    const int left = (index % kColumns) * kTileWidth, top = (index / kColumns) * (kTileHeight + kLabel);
    SDL_Rect label{left, top, kTileWidth, kLabel};
    SDL_FillRect(sheet, &label, SDL_MapRGB(sheet->format, 30, 20, 40));
    if (font) {
        const std::string caption = fmt::format("Level {}", level.value("level", 0));
        if (SDL_Surface* text =
                TTF_RenderUTF8_Blended(font, caption.c_str(), SDL_Color{240, 232, 255, 255})) {
            SDL_Rect at{left + 6, top + (kLabel - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text, nullptr, sheet, &at);
            SDL_FreeSurface(text);
        }
    }
    SDL_Surface* picture = IMG_Load(level.value("picture", std::string()).c_str());
    SDL_Rect tile{left, top + kLabel, kTileWidth, kTileHeight};
    if (picture) {
        SDL_BlitScaled(picture, nullptr, sheet, &tile);
        SDL_FreeSurface(picture);
    }
    // Without the background's bounds, world points cannot be placed on the picture.
    if (!level.contains("background")) return;
    const auto& bg = level["background"];
    // World points to the picture's stage points (960 by 640 pixels for 480 by 320), then to the tile.
    const float sx = bg[2].get<float>() / 960.f, sy = bg[3].get<float>() / 640.f;
    const float pixel = static_cast<float>(kTileWidth) / 480.f;
    const Uint32 colour = SDL_MapRGB(sheet->format, 255, 230, 60);
    for (const auto& flight : level.value("flights", nlohmann::json::array()))
        for (const auto& p : flight) {
            // World zero is the middle of the background, so adding 480 counts from its left edge.
            // With the background at x -240 and 960 wide, sx is 1, and world x 0 falls on stage x
            // 240, about 160 pixels into the tile.
            const float stageX = bg[0].get<float>() + (p[0].get<float>() + 480.f) * sx;
            const float stageY = bg[1].get<float>() + (p[1].get<float>() + 320.f) * sy;
            const int x = left + static_cast<int>(stageX * pixel),
                      y = top + kLabel + static_cast<int>(stageY * pixel);
            // The world reaches beyond the stage, so points outside the picture are skipped rather
            // than dotted onto a neighbouring tile.
            if (x >= left && x < left + kTileWidth && y >= top + kLabel && y < top + kLabel + kTileHeight)
                dot(sheet, x, y, colour);
        }
}
}  // namespace

int drawSheet(const std::filesystem::path& file, const std::vector<int>& levels,
              const std::filesystem::path& root, const PoolOptions& pool) {
    // The name is fixed before any fork, so the children save where the parent later looks, and
    // the process id keeps two runs at once apart.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("gravewick-sheet-{}", getpid());
    std::filesystem::create_directories(scratch);
    const auto lines = forEachLevel(
        levels, [&](int n) { return recordLevel(n, root, scratch / fmt::format("level-{}.png", n)); }, pool);
    // Rounds up, so a part-filled last row still gets its space: 7 levels make 2 rows.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kColumns * kTileWidth, rows * (kTileHeight + kLabel), 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        std::fprintf(stderr, "gravewick-levels: no surface for the sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 12, 8, 18));
    TTF_Init();
    const auto face = engine::FontTable().face("");
    TTF_Font* font = face ? TTF_OpenFont(face->file.string().c_str(), 13) : nullptr;
    int faults = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto level = nlohmann::json::parse(lines[i], nullptr, false);
        // A level with an error is reported and makes the exit code 1, yet its tile is drawn with
        // whatever it returned. An answer that is not a JSON object is printed raw, and its place
        // stays empty.
        if (!level.is_object() || level.contains("error")) {
            ++faults;
            std::fprintf(stderr, "gravewick-levels: level %d: %s\n", levels[i],
                         level.is_object() ? level["error"].dump().c_str() : lines[i].c_str());
        }
        if (level.is_object()) drawTile(sheet, font, level, static_cast<int>(i));
    }
    // Fonts have to be closed while SDL_ttf is still running.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    const bool saved = IMG_SavePNG(sheet, file.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    // The screenshots can go now: drawTile has already copied them into the sheet.
    std::filesystem::remove_all(scratch);
    if (!saved) {
        std::fprintf(stderr, "gravewick-levels: cannot write %s\n", file.string().c_str());
        return 1;
    }
    return faults > 0 ? 1 : 0;
}

}  // namespace levels
