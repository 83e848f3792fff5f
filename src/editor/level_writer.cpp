/*
 * Turns the editor's document into level text and a parsed level back into a document. Writing
 * sorts one flat list of pieces into the level's lists by kind, adds the keys derived from the
 * pieces and settings, then parses the result again before it may reach the disk. Rebuilding goes
 * the other way: it flattens the lists, takes out keys that writing will supply again and collects
 * a line for whatever it drops or warns about. The two directions have to be changed together, or
 * a key or kind is lost on a round trip.
 */
#include "editor/level_writer.h"

#include "editor/piece_view.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw {
namespace {

using engine::Vec2;
using nlohmann::json;
using K = PieceKind;

// Kinds without a list in LevelFile; they travel as JSON arrays among the level's extra keys. A
// kind's position here is also its index in the arrays writeLevel and append share, so their size
// of 3 must follow this one.
constexpr std::array<PieceKind, 3> kEditorOnly{K::magnet, K::woodenBox, K::seeSaw};
// Taken out of the extras on rebuilding, because writeLevel produces them from the settings.
constexpr std::string_view kLevelKeys[] = {"theme", "defaultScale", "backgroundGroup"};

// Values are kept as JSON text, so the string normal is stored with its quotes. An existing key is
// replaced in place, which keeps its position and prevents doubles when a loaded record already
// carries a derived key, such as a laser tank's handle points.
void setExtra(ExtraKeys& extra, std::string_view key, const json& value) {
    std::string text = value.dump();
    for (auto& [name, old] : extra.entries) {
        if (name == key) return void(old = std::move(text));
    }
    extra.entries.emplace_back(std::string(key), std::move(text));
}

// A number of the editor's own keys, written as play's are: 0.7, not 0.699999988.
json number(float value) {
    return json::parse(numberText(value));
}

void eraseExtra(ExtraKeys& extra, std::string_view key) {
    std::erase_if(extra.entries, [&](const auto& entry) { return entry.first == key; });
}

// Works on a copy, so the name goes into the file and not into the document's record; addAll
// strips it again on loading.
template <class R>
R named(R record, PieceKind kind) {
    setExtra(record.extra, "name", std::string(pieceKindRow(kind).name));
    return record;
}

// The editor keeps a sliding door as its two posts and writes its picture's centre and turn beside them.
EndPoints slidingDoorRecord(EndPoints door) {
    Vec2 centre = (door.first + door.second) * 0.5f;
    Vec2 along = door.second - door.first;
    // The turn is measured from upright. Posts at (100, 0) and (100, 80) give a direction of 90
    // degrees and a turn of 0, with the centre at (100, 40); posts at (0, 0) and (80, 0) give -90.
    float turn = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float> - 90;
    setExtra(door.extra, "x", number(centre.x));
    setExtra(door.extra, "y", number(centre.y));
    setExtra(door.extra, "rotation", number(turn));
    return door;
}

// A laser tank's sector edges are also written as the points of their handles.
LaserTankRecord laserTankRecord(LaserTankRecord tank) {
    // Yields ap1x, ap1y, ap2x and ap2y. They follow from the tank's position and angles, so they
    // are computed afresh at each write.
    for (int edge : {1, 2}) {
        const Vec2 at = sectorPoint(tank, edge);
        const std::string n = std::to_string(edge);
        setExtra(tank.extra, "ap" + n + "x", number(at.x));
        setExtra(tank.extra, "ap" + n + "y", number(at.y));
    }
    return tank;
}

json editorOnlyRecord(const Placement& placement, PieceKind kind) {
    json record = json::object();
    // Extras go in first so that the placement's own values win over an extra of the same key.
    // This parse throws on malformed text, so every extra must hold valid JSON.
    for (const auto& [key, text] : placement.extra.entries) record[key] = json::parse(text);
    record["x"] = number(placement.position.x);
    record["y"] = number(placement.position.y);
    record["rotation"] = number(placement.rotation);
    record["name"] = std::string(pieceKindRow(kind).name);
    return record;
}

// Null means the kind has no plain placement list, and append then looks in kEditorOnly. A new
// placement kind needs an entry in one of the two, or append leaves it out of the file, and a
// matching addAll or editor-only entry to come back.
std::vector<Placement>* placementList(LevelFile& level, PieceKind kind) {
    switch (kind) {
        case K::bouncyWall: return &level.bouncyWalls;
        case K::bouncyMetal: return &level.bouncyMetal;
        case K::bounceBackObj: return &level.bounceBackObj;
        case K::flyingObj: return &level.flyingObj;
        case K::platform: return &level.platform;
        case K::booster: return &level.booster;
        case K::hook: return &level.hook;
        case K::coin: return &level.coin;
        case K::fourT: return &level.fourT;
        case K::breakableWall: return &level.breakableWall;
        case K::unbreakableWall: return &level.unbreakableWall;
        case K::metalWall: return &level.metalWall;
        case K::closePipe: return &level.closePipe;
        case K::curvyPipe: return &level.curvyPipe;
        case K::barrel: return &level.barrel;
        case K::wheel: return &level.wheel;
        case K::rotatingObject: return &level.rotatingObject;
        default: return nullptr;
    }
}

void append(LevelFile& level, const Piece& piece, std::array<json, 3>& editorOnly) {
    const PieceKind kind = piece.kind;
    // Zombies go in unchanged, without the name key that the records below receive.
    if (const auto* zombie = std::get_if<ZombieRecord>(&piece.record)) return level.zombie.push_back(*zombie);
    if (const auto* placement = std::get_if<Placement>(&piece.record)) {
        if (auto* list = placementList(level, kind)) return list->push_back(named(*placement, kind));
        for (std::size_t i = 0; i < kEditorOnly.size(); ++i) {
            if (kEditorOnly[i] == kind) editorOnly[i].push_back(editorOnlyRecord(*placement, kind));
        }
        return;
    }
    // Each record type matches one branch, and if constexpr keeps the others from being compiled
    // for it, as their push_back would not fit. EndPoints serves two kinds, so there the piece's
    // kind picks the list.
    std::visit(
        [&](const auto& record) {
            using R = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<R, RopeRecord>) level.rope.push_back(named(record, kind));
            if constexpr (std::is_same_v<R, EndPoints>) {
                if (kind == K::snake) level.snake.push_back(named(record, kind));
                if (kind == K::slidingDoor)
                    level.slidingDoor.push_back(named(slidingDoorRecord(record), kind));
            }
            if constexpr (std::is_same_v<R, TntRecord>) level.TNTBlast.push_back(named(record, kind));
            if constexpr (std::is_same_v<R, PathRecord>) {
                PathRecord path = named(record, kind);
                // Stripped again by addAll, so the document's path does not carry it.
                setExtra(path.extra, "zombieType", "normal");
                level.movingZombiePath.push_back(std::move(path));
            }
            if constexpr (std::is_same_v<R, BossRecord>) level.bossZombie.push_back(named(record, kind));
            if constexpr (std::is_same_v<R, PendulumRecord>) level.pendulum.push_back(named(record, kind));
            if constexpr (std::is_same_v<R, LiftDoorRecord>) level.liftDoor.push_back(named(record, kind));
            if constexpr (std::is_same_v<R, LaserTankRecord>)
                level.laserTank.push_back(named(laserTankRecord(record), kind));
            if constexpr (std::is_same_v<R, FlipRecord>) level.flip.push_back(named(record, kind));
        },
        piece.record);
}

// Y grows downwards, so above means smaller. One point beyond the line is enough: with the line at
// -100, a piece with points at -120 and 40 is above it, while one whose highest point is exactly
// -100 is not.
bool aboveLine(const Piece& piece, float line) {
    auto points = piecePoints(piece);
    return std::ranges::any_of(points, [line](Vec2 p) { return p.y < line; });
}

// The saws to write: the chosen count (5 when none was chosen), one code for each, a normal saw
// wherever the shots overlay left none.
void writeSaws(LevelFile& level, const LevelSettings& settings) {
    level.totalSaw = settings.totalSaw > 0 ? settings.totalSaw : kDefaultTotalSaw;
    level.sawOrder = settings.orderTable;
    if (level.sawOrder.empty()) level.sawOrder.assign(kDefaultTotalSaw, 1);
    // The table is lengthened, not shortened: a count of 7 with two codes gets five 1s, while a
    // table longer than the count keeps its surplus.
    if (level.sawOrder.size() < static_cast<std::size_t>(level.totalSaw))
        level.sawOrder.resize(level.totalSaw, 1);
    for (int& code : level.sawOrder) {
        // Codes that name no saw are replaced too, after the padding, so each code written is
        // either a known one or 1.
        if (!sawKindOfCode(code)) code = 1;
    }
    // The minimum is optional, so a chosen 0 is kept and the default stands in just for no choice.
    // The total above has no such distinction: 0 there means not chosen.
    level.minimumSaw = settings.minimumSaw.value_or(kDefaultMinimumSaw);
}

}  // namespace

engine::Expected<WrittenLevel, std::string> writeLevel(const LevelDocument& document, std::string_view name) {
    LevelFile level;
    // Starting from the document's extras carries keys the editor does not know through a load and
    // save.
    level.extra = document.extra;
    level.arrow = document.arrow;
    level.attempt = 7;

    // The line depends on the zoom, so the same piece can be written at one zoom and left out at
    // another.
    const float line = saveLine(document.settings.zoom);
    std::array<json, 3> editorOnly{json::array(), json::array(), json::array()};
    for (const Piece& piece : document.pieces) {
        if (!aboveLine(piece, line)) append(level, piece, editorOnly);
    }
    // An array is written for each editor-only kind even when it is empty, which replaces any list
    // still in the extras.
    for (std::size_t i = 0; i < kEditorOnly.size(); ++i)
        setExtra(level.extra, pieceKindRow(kEditorOnly[i]).key, editorOnly[i]);
    setExtra(level.extra, "backgroundGroup", json{{"x", number(document.settings.pan)}, {"y", 0}});
    // With no theme the key must be absent, so one that came in with the document's extras is
    // removed.
    if (document.settings.theme)
        setExtra(level.extra, "theme", *document.settings.theme);
    else
        eraseExtra(level.extra, "theme");
    setExtra(level.extra, "defaultScale", number(document.settings.zoom));
    writeSaws(level, document.settings);

    std::string text = level.toText();
    // Reading the text back refuses a document the game's own parser would reject. The caller gets
    // this parsed level, not the one assembled above, so it matches what a reader of the file
    // sees.
    auto checked = LevelFile::parse(text, name);
    if (!checked) return engine::unexpected(checked.error());
    return WrittenLevel{std::move(*checked), std::move(text)};
}

engine::Expected<WrittenLevel, std::string> saveLevel(const LevelDocument& document,
                                                      const std::filesystem::path& directory,
                                                      std::string_view name) {
    std::filesystem::path file(name);
    // The name must be one bare component, so that the file lands directly in the directory. The
    // two dot names are tested apart because each is its own filename and has no parent path, and
    // would pass the other checks.
    if (name.empty() || file.has_parent_path() || file != file.filename() || name == "." || name == "..")
        return engine::unexpected("\"" + std::string(name) + "\" is not a file name");
    auto written = writeLevel(document, name);
    // An error from writeLevel returns before anything is stored, so an existing file of that name
    // is left as it was.
    if (!written) return written;
    if (auto stored = engine::writeFileAtomically(directory / file, written->text); !stored)
        return engine::unexpected(stored.error().message);
    return written;
}

namespace {

// Nothing is returned for an absent key. Malformed text does not throw: it yields a discarded
// value that fails every type check, so callers handle it like a value of the wrong type.
std::optional<json> extraJson(const ExtraKeys& extra, std::string_view key) {
    const std::string* text = extra.find(key);
    if (!text) return std::nullopt;
    return json::parse(*text, nullptr, false);
}

void addEditorOnly(RebuiltLevel& out, PieceKind kind) {
    auto list = extraJson(out.document.extra, pieceKindRow(kind).key);
    // Erased before the checks, so a list that turns out malformed does not linger in the extras
    // either; writeLevel sets the key again from the pieces.
    eraseExtra(out.document.extra, pieceKindRow(kind).key);
    if (!list) return;
    if (!list->is_array()) {
        out.dropped.push_back(std::string(pieceKindRow(kind).key) + ": not a list");
        return;
    }
    for (const json& item : *list) {
        // The object test has to come first, since value() throws on anything else. A missing
        // coordinate becomes null, which is not a number, so missing and mistyped ones are dropped
        // alike.
        if (!item.is_object() || !item.value("x", json()).is_number() ||
            !item.value("y", json()).is_number()) {
            out.dropped.push_back(std::string(pieceKindRow(kind).key) + ": a record without a place");
            continue;
        }
        Placement placement{
            {item["x"].get<float>(), item["y"].get<float>()}, item.value("rotation", 0.0f), {}};
        // The four keys skipped here are the ones editorOnlyRecord writes itself; the rest are
        // kept as JSON text and return to the file unchanged.
        for (const auto& [key, value] : item.items()) {
            if (key != "x" && key != "y" && key != "rotation" && key != "name")
                placement.extra.entries.emplace_back(key, value.dump());
        }
        out.document.pieces.push_back({kind, placement});
    }
}

template <class R>
void addAll(RebuiltLevel& out, PieceKind kind, const std::vector<R>& records) {
    // The loop copies each record, so stripping keys leaves the caller's level intact.
    for (R record : records) {
        eraseExtra(record.extra, "name");
        if constexpr (std::is_same_v<R, EndPoints>) {
            // For a sliding door these repeat what the posts already say, and slidingDoorRecord
            // computes them again from the posts on writing.
            for (auto key : {"x", "y", "rotation"}) eraseExtra(record.extra, key);
        }
        if constexpr (std::is_same_v<R, PathRecord>) eraseExtra(record.extra, "zombieType");
        out.document.pieces.push_back({kind, std::move(record), kind == K::flip});
    }
}

// The pendulums whose force or damping the file gives as texts, the picker's, keep them.
void keepSwingTexts(LevelDocument& document, std::string_view text) {
    const json file = json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("pendulum") || !file["pendulum"].is_array()) return;
    const json& records = file["pendulum"];
    std::size_t i = 0;
    // Pairs the n-th pendulum piece with the n-th record in the text, which relies on the pieces
    // still being in file order. It therefore has to run before anything reorders them, and it
    // stops when the records run out.
    for (Piece& piece : document.pieces) {
        auto* pendulum = std::get_if<PendulumRecord>(&piece.record);
        if (!pendulum) continue;
        if (i >= records.size()) return;
        const json& record = records[i++];
        for (const char* key : {"force", "damping"}) {
            // Numbers are left to the parsed record; a force given as the text "20" goes into the
            // extras as a text, quotes included.
            if (record.is_object() && record.contains(key) && record[key].is_string())
                setExtra(pendulum->extra, key, record[key]);
        }
    }
}

}  // namespace

RebuiltLevel rebuildDocument(const LevelFile& level, std::string_view text) {
    RebuiltLevel out;
    LevelDocument& document = out.document;
    document.arrow = level.arrow;
    document.extra = level.extra;
    LevelSettings& settings = document.settings;
    settings.totalSaw = level.totalSaw;
    settings.orderTable = level.sawOrder;
    settings.minimumSaw = level.minimumSaw;
    // A missing or mistyped zoom leaves the setting's default in place. The save line at the end
    // is computed from this value.
    if (auto zoom = extraJson(level.extra, "defaultScale"); zoom && zoom->is_number())
        settings.zoom = zoom->get<float>();
    if (auto theme = extraJson(level.extra, "theme"); theme && theme->is_number_integer())
        settings.theme = theme->get<int>();
    for (auto key : kLevelKeys) eraseExtra(document.extra, key);

    for (const ZombieRecord& zombie : level.zombie) {
        // A zombie whose type was not recognised cannot become a piece, so it is reported, and it
        // will be absent from the next file written.
        if (zombie.kind)
            document.pieces.push_back({K::zombie, zombie});
        else
            out.dropped.push_back("zombie of type \"" + zombie.type + "\": no zombie of that kind");
    }
    // The order of these calls is the order of the pieces, and so the order in which the editor
    // adds their views. The file has one list per kind, so how pieces of different kinds were
    // stacked is not recorded in it.
    addAll(out, K::bouncyWall, level.bouncyWalls);
    addAll(out, K::bouncyMetal, level.bouncyMetal);
    addAll(out, K::bounceBackObj, level.bounceBackObj);
    addAll(out, K::liftDoor, level.liftDoor);
    addAll(out, K::slidingDoor, level.slidingDoor);
    addAll(out, K::flyingObj, level.flyingObj);
    addAll(out, K::laserTank, level.laserTank);
    addAll(out, K::platform, level.platform);
    addAll(out, K::booster, level.booster);
    addAll(out, K::hook, level.hook);
    addAll(out, K::rope, level.rope);
    addAll(out, K::snake, level.snake);
    addAll(out, K::TNTBlast, level.TNTBlast);
    addAll(out, K::movingZombiePath, level.movingZombiePath);
    addAll(out, K::bossZombie, level.bossZombie);
    addAll(out, K::coin, level.coin);
    addAll(out, K::pendulum, level.pendulum);
    addAll(out, K::fourT, level.fourT);
    addAll(out, K::breakableWall, level.breakableWall);
    addAll(out, K::unbreakableWall, level.unbreakableWall);
    addAll(out, K::metalWall, level.metalWall);
    addAll(out, K::closePipe, level.closePipe);
    addAll(out, K::curvyPipe, level.curvyPipe);
    addAll(out, K::barrel, level.barrel);
    addAll(out, K::wheel, level.wheel);
    addAll(out, K::rotatingObject, level.rotatingObject);
    addAll(out, K::flip, level.flip);
    // Reads the document's extras, copied from the level above, and removes each list as it is
    // turned into pieces.
    for (PieceKind kind : kEditorOnly) addEditorOnly(out, kind);
    if (!level.threeWayObj.empty())
        out.dropped.push_back(std::to_string(level.threeWayObj.size()) +
                              " three-way pipe(s): the palette has none");

    // Needs the pendulum pieces to exist already. An empty text skips this step, and the pendulums
    // keep what the parsed level gave them.
    if (!text.empty()) keepSwingTexts(document, text);

    const float line = saveLine(settings.zoom);
    for (const Piece& piece : document.pieces) {
        // The same test as in writeLevel. These pieces stay in the document, so unlike the other
        // lines this one warns about something that can still be moved and saved.
        if (aboveLine(piece, line))
            out.dropped.push_back(std::string(pieceKindRow(piece.kind).key) +
                                  ": lies above the save line and will not be written until moved down");
    }
    return out;
}

}  // namespace gw
