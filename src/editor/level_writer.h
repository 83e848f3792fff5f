#pragma once
// The level writer: a document becomes the level file that play reads, with the editor's own keys
// beside play's, checked by the game's own reader before anything is stored.
#include "editor/document.h"
#include "engine/base/expected.h"

#include <filesystem>
#include <string>

namespace gw {

struct WrittenLevel {
    LevelFile level;
    std::string text;
};

// What the document writes. Pieces with a point above the save line are left out, judged afresh
// at every write; the saws are padded to the level's count, so the result always loads. An error
// says why the text would not load.
engine::Expected<WrittenLevel, std::string> writeLevel(const LevelDocument& document, std::string_view name);

// Writes the document to `directory`/`name` (a file name, never a path) in one step; an error
// leaves any earlier file as it was.
engine::Expected<WrittenLevel, std::string> saveLevel(const LevelDocument& document,
                                                      const std::filesystem::path& directory,
                                                      std::string_view name);

struct RebuiltLevel {
    LevelDocument document;
    std::vector<std::string> dropped;  // one line for each record the editor cannot keep or write
};

// The document of a level file. Nothing that play reads is lost without a line in `dropped`.
// Given the file's text too, a pendulum's force and damping written as texts stay texts.
RebuiltLevel rebuildDocument(const LevelFile& level, std::string_view text = {});

}  // namespace gw
