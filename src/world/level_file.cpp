/*
 * Describes the layout of a level file once and uses it for both loading and saving.
 * LevelFile::parse turns text into JSON and runs describeLevel with a Reader; toText runs the same
 * function with a Writer. describeLevel handles the level's own keys and passes each record to the
 * `describe` overload for its type, with the kObjectLists row that gives its key. Checks that
 * compare several keys stand after the reads they depend on. Faults leave parse as a text, not as
 * an exception.
 */
#include "world/level_file.h"

#include "engine/storage/files.h"
#include "world/level_fields.h"

#include <algorithm>
#include <array>
#include <string>

namespace gw {
namespace {

using level_fields::Need;

// The array size guards the table together with the check below: an extra row does not compile,
// and a missing one leaves a final row whose list number is 0 instead of 27. The key is the name
// used in the file, so changing one would send existing lists of that name to the extra keys.
constexpr std::array<ObjectListRow, 28> kObjectLists{{
    // list, key, weight, rotation key, turned after build, enemy
    {ObjectList::bouncyWalls, "bouncyWalls", 15, true, true, false},
    {ObjectList::bouncyMetal, "bouncyMetal", 0, true, true, false},
    {ObjectList::platform, "platform", 0, true, true, false},
    {ObjectList::booster, "booster", 35, false, false, false},
    {ObjectList::bounceBackObj, "bounceBackObj", 35, true, true, false},
    {ObjectList::fourT, "fourT", 50, true, false, false},
    {ObjectList::threeWayObj, "threeWayObj", 25, true, true, false},
    {ObjectList::hook, "hook", 0, true, false, false},
    {ObjectList::rope, "rope", 20, false, false, false},
    {ObjectList::snake, "snake", 15, false, false, false},
    {ObjectList::TNTBlast, "TNTBlast", 150, false, false, false},
    {ObjectList::movingZombiePath, "movingZombiePath", 0, false, false, false},
    {ObjectList::bossZombie, "bossZombie", 400, false, false, true},
    {ObjectList::coin, "coin", 100, false, false, false},
    {ObjectList::pendulum, "pendulum", 0, false, false, false},
    {ObjectList::liftDoor, "liftDoor", 0, false, true, false},
    {ObjectList::slidingDoor, "slidingDoor", 75, false, false, false},
    {ObjectList::flyingObj, "flyingObj", 100, false, false, false},
    {ObjectList::laserTank, "laserTank", 250, false, false, true},
    {ObjectList::rotatingObject, "rotatingObject", 0, false, false, false},
    {ObjectList::breakableWall, "breakableWall", 50, true, false, false},
    {ObjectList::unbreakableWall, "unbreakableWall", 0, true, false, false},
    {ObjectList::metalWall, "metalWall", 0, true, false, false},
    {ObjectList::closePipe, "closePipe", 0, true, false, false},
    {ObjectList::curvyPipe, "curvyPipe", 0, true, false, false},
    {ObjectList::barrel, "barrel", 150, false, false, false},
    {ObjectList::wheel, "wheel", 20, false, false, false},
    {ObjectList::flip, "flip", 50, false, false, false},
}};

// objectListRow() finds a row by its list's number.
static_assert([] {
    for (std::size_t i = 0; i < kObjectLists.size(); ++i) {
        if (static_cast<std::size_t>(kObjectLists[i].list) != i) return false;
    }
    return true;
}());

// Pairs a text in the file with its value. The same table serves both directions, so each value
// needs one name.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;
constexpr NameTable<SawKind, 4> kBonusKinds{{{"normal", SawKind::normal},
                                             {"fire", SawKind::fire},
                                             {"hammer", SawKind::hammer},
                                             {"tapDown", SawKind::tapDown}}};
constexpr NameTable<Swing, 2> kSwings{{{"right", Swing::right}, {"left", Swing::left}}};
constexpr NameTable<Facing, 2> kFacings{{{"right", Facing::right}, {"left", Facing::left}}};
// The upper bound for a bonusCount in the file; the lower one is 1, so 0 and 5 are both refused.
constexpr int kMostBonusSaws = 4;

// Each record shape is described once; `Io` is a level_fields::Reader or Writer, and `R` the
// record, const while writing. Checks that span several keys run only while reading.
template <class R, class T>
concept Is = std::is_same_v<std::remove_const_t<R>, T>;

// When the list has no rotation key, a "rotation" found in the file is not asked for. It goes to
// the record's extra keys and is written back unchanged.
template <class Io, class R>
void describePlacement(Io& io, R& r, bool rotationKey) {
    io.point("x", "y", r.position);
    if (rotationKey) io.number("rotation", r.rotation);
}

template <class Io, class R>
void describeAnchor(Io& io, R& r) {
    io.point("x", "y", r.position);
}

template <class Io, Is<ZombieRecord> R>
void describe(Io& io, R& r) {
    io.text("type", r.type, Need::required);
    // The kind must be set before the tests below, which decide the keys that apply. While
    // writing, the record is const and its stored kind is used.
    if constexpr (Io::reading) r.kind = zombieKindNamed(r.type);
    io.point("x", "y", r.position);
    // On a zombie of another kind these keys are not asked for, so they are kept as extra keys and
    // their values go unchecked.
    if (r.kind == ZombieKind::fortune) {
        io.choice("bonusType", r.bonusType, kBonusKinds);
        io.whole("bonusCount", r.bonusCount, Need::optional, 1, kMostBonusSaws);
    }
    // The dragger point is required, but for a ghost alone.
    if (r.kind == ZombieKind::ghost) io.point("draggerX", "draggerY", r.dragger, Need::required);
}

template <class Io, Is<Placement> R>
void describe(Io& io, R& r, const ObjectListRow& row) {
    describePlacement(io, r, row.rotationKey);
}

template <class Io, Is<RopeRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.point("headX", "headY", r.head);
    io.point("tailX", "tailY", r.tail);
}

// Several lists may share this record type, so the row tells which list is being read, and the
// span check applies to sliding doors alone.
template <class Io, Is<EndPoints> R>
void describe(Io& io, R& r, const ObjectListRow& row) {
    io.point("X1", "Y1", r.first);
    io.point("X2", "Y2", r.second);
    if constexpr (Io::reading) {
        if (row.list == ObjectList::slidingDoor && r.distance() < kSlidingDoorMinimumSpan) {
            io.refuse("X2", "the posts stand closer than 4 points");
        }
    }
}

// kTntPoints is a least count: a longer fuse is accepted, a shorter one refused.
template <class Io, Is<TntRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.points("xPos", "yPos", r.fuse, kTntPoints);
}

template <class Io, Is<PathRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.points("xPos", "yPos", r.corners, kRouteCorners);
    io.wholes("data1", r.riders);
    if constexpr (Io::reading) {
        // Needs both the corners and the riders, so it must follow the two reads above. As many
        // riders as slots is still accepted.
        if (r.riderCount() > r.slots()) {
            io.refuse("data1", std::to_string(r.riderCount()) + " riders, but the route has room for " +
                                   std::to_string(r.slots()) + " (one every 40 points of a side)");
        }
    }
}

template <class Io, Is<BossRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.points("xPos", "yPos", r.corners, kRouteCorners);
    // A least count of 0 allows two empty lists, but both keys must still be there and be of equal
    // length.
    io.points("xCakes", "yCakes", r.cakes, 0);
}

template <class Io, Is<PendulumRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.object("base", r.base, Need::required, [](auto& o, auto& a) { describeAnchor(o, a); });
    io.object("face", r.face, Need::required, [](auto& o, auto& a) { describeAnchor(o, a); });
    // Force and damping may be numbers or texts that hold numbers. Saving writes them as plain
    // numbers either way.
    io.numberOrText("force", r.force, Need::required);
    io.numberOrText("damping", r.damping, Need::required);
    if constexpr (Io::reading) {
        // The bone count depends on base and face together, so it can be tested only after both.
        // The fault is reported at the face.
        if (r.boneCount() == 0)
            io.refuse("face", "lies within 5.5 points of its base's height: no bone fits");
        if (r.damping < 0) io.refuse("damping", "expected 0 or more");
    }
}

// Two rotations are kept apart: the one inside "door" belongs to the door, and the one beside
// "switch" to the record itself.
template <class Io, Is<LiftDoorRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.object("door", r.door, Need::required, [](auto& o, auto& d) {
        o.point("x", "y", d.position);
        o.number("rotation", d.rotation);
        // An unknown text reads as left, and left is what a later save writes. An absent key
        // instead leaves the record's own default.
        o.choice("direction", d.swing, kSwings, Need::optional, Swing::left);
    });
    io.object("switch", r.button, Need::required, [](auto& o, auto& a) { describeAnchor(o, a); });
    io.number("rotation", r.rotation);
}

template <class Io, Is<LaserTankRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.point("x", "y", r.position);
    io.number("angle1", r.angle1, Need::required);
    io.number("angle2", r.angle2, Need::required);
    // With no fallback value, a text other than "right" or "left" is refused here, unlike the lift
    // door's direction.
    io.choice("direction", r.direction, kFacings, Need::required);
}

// The source point may be left out and then keeps the record's default; the other three points are
// required.
template <class Io, Is<FlipRecord> R>
void describe(Io& io, R& r, const ObjectListRow&) {
    io.point("x", "y", r.source);
    io.point("draggerX", "draggerY", r.sourceEnd, Need::required);
    io.point("switchX", "switchY", r.button, Need::required);
    io.point("flipAreaX", "flipAreaY", r.target, Need::required);
}

// The order of the calls decides which fault is reported when a file has several, since the first
// one ends the read. It does not bind the order of keys in the file, because they are looked up by
// name.
template <class Io, class Level>
void describeLevel(Io& io, Level& level) {
    io.object("arrow", level.arrow, Need::required, [](auto& o, auto& a) { describePlacement(o, a, true); });
    io.whole("totalSaw", level.totalSaw, Need::required, 0);
    io.wholes("sawOrder", level.sawOrder);
    io.whole("minimumSaw", level.minimumSaw, Need::required, 0);
    io.whole("attempt", level.attempt);
    io.list("zombie", level.zombie, Need::required, [](auto& o, auto& z) { describe(o, z); });
    // forEachList hands over each list with its row, and the record type then picks the `describe`
    // overload. A new record type therefore needs its own overload above this function.
    level.forEachList([&](const ObjectListRow& row, auto& records) {
        io.list(row.key, records, Need::optional, [&row](auto& o, auto& r) { describe(o, r, row); });
    });
    if constexpr (Io::reading) {
        // tray() depends on totalSaw and sawOrder, so the check must follow both reads. With
        // totalSaw 3, three known codes give 3 + 1 = 4 saws and pass; if one code is unknown the
        // tray has 3 and the level is refused.
        auto traySize = static_cast<int>(level.tray().size());
        if (traySize < level.totalSaw + 1) {
            io.refuse("sawOrder", "gives a tray of " + std::to_string(traySize) + " saws; totalSaw " +
                                      std::to_string(level.totalSaw) + " and the extra saw need " +
                                      std::to_string(level.totalSaw + 1));
        }
    }
}

}  // namespace

// Indexes directly by the list's number, which the compile-time check on the table makes valid for
// the listed values.
const ObjectListRow& objectListRow(ObjectList list) {
    return kObjectLists[static_cast<std::size_t>(list)];
}

// Returns either a complete level or one line of text with the name, the key's path and the fault.
// Only the first fault is reported.
engine::Expected<LevelFile, std::string> LevelFile::parse(std::string_view text, std::string_view name) {
    std::string prefix = std::string(name) + ": ";
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& fault) {
        // The library's own message, less its "[json.exception...]" tag: a syntax error, or a
        // number too large for any type ("number overflow parsing '1e400'").
        std::string what = fault.what();
        auto tagEnd = what.find("] ");
        return engine::unexpected(
            prefix + "not JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
    }
    if (!document.is_object()) return engine::unexpected(prefix + "expected a JSON object");
    // The level is filled in place, but a Refusal leaves through the catch below, so a half-read
    // one is not returned.
    LevelFile level;
    try {
        level_fields::Reader reader(document, "");
        describeLevel(reader, level);
        // This must follow describeLevel, or keys that the level knows would be taken for extra
        // ones.
        reader.finish(level.extra);
    } catch (const level_fields::Refusal& refusal) {
        return engine::unexpected(prefix + refusal.key + ": " + refusal.message);
    }
    return level;
}

// A file that can't be read gives the reader's own message, without the name prefix that parse
// adds. An empty name makes parse use the path instead.
engine::Expected<LevelFile, std::string> LevelFile::read(const std::filesystem::path& path,
                                                         std::string_view name) {
    auto text = engine::readFile(path);
    if (!text) return engine::unexpected(text.error().message);
    return parse(*text, name.empty() ? std::string_view(path.native()) : name);
}

std::string LevelFile::toText() const {
    nlohmann::json document = nlohmann::json::object();
    level_fields::Writer writer(document);
    describeLevel(writer, *this);
    writer.finish(extra);
    // Two spaces of indent, with text beyond ASCII left as it is. The replace handler puts a
    // substitute character in place of invalid UTF-8, where the default handler would throw.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Builds the firing order: totalSaw places from sawOrder, then one extra normal saw. With totalSaw
// 2 and four known codes, the first two are taken, the third place becomes the normal saw and the
// fourth code is unused.
std::vector<SawKind> LevelFile::tray() const {
    // A negative totalSaw counts as 0, because the cast to an unsigned type would otherwise make
    // it huge. Reading refuses negatives, but a level built in code may hold one.
    auto extraAt = static_cast<std::size_t>(std::max(totalSaw, 0));
    std::vector<SawKind> tray;
    for (std::size_t i = 0; i < sawOrder.size() && tray.size() <= extraAt; ++i) {
        // The extra saw's place is counted in sawOrder, not in the tray, and the code found there
        // is ignored. An unknown code before it is skipped, so the tray grows by one less and a
        // later code may still be taken.
        if (i == extraAt) {
            tray.push_back(SawKind::normal);
        } else if (auto kind = sawKindOfCode(sawOrder[i])) {
            tray.push_back(*kind);
        }
    }
    // A list that ends before the extra saw's place still gets the extra saw there.
    if (sawOrder.size() <= extraAt && tray.size() <= extraAt) tray.push_back(SawKind::normal);
    return tray;
}

}  // namespace gw
