// A bitmap font description as the game finds it among its resources: read through the desktop's
// resources (which pick the "-hd" file on a 960 by 640 output and resolve its pages), then a text
// of every kind of character laid out and drawn with it onto a software canvas. A damaged font
// must be reported and drawn as the stand-in label; a font that loads must draw.
#include "engine/desktop/sdl_canvas.h"
#include "engine/desktop/sdl_resources.h"
#include "engine/desktop/software_target.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/display_object.h"
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"
#include "support/headless.h"
#include "support/input_file.h"

#include <cstdint>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFont = "patuabtnfont";
// Letters, figures, the characters the fonts add, a missing one, a broken byte and a new line.
constexpr std::string_view kText =
    "Level 12: 3,450 COINS!\n\xc3\x97 \xe2\x80\xa6 caf\xc3\xa9 \xe2\x80\x94 \xe2\x80\x9cok\xe2\x80\x9d "
    "50\xc2\xb0 \xc2\xa9\n\xe4\xb8\xad \xff ?";

struct Rig {
    Rig() {
        std::string error;
        target = engine::SoftwareTarget::create(960, 640, error);
        if (!target) fuzz::fail("no software canvas: " + error);
    }
    std::unique_ptr<engine::SoftwareTarget> target;
    fs::path ownFolder = fuzz::scratch().path() / "resources";
    engine::FontTable faces;  // looked up once: the system's typefaces do not change
    engine::Scheduler scheduler;
    engine::Transitions transitions{scheduler};
    fs::path shipped = engine::shippedResources(engine::currentExecutable()).value_or(fs::path());
};

Rig& rig() {
    static Rig r;
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& r = rig();
    fuzz::writeInput(r.ownFolder / (std::string(kFont) + "-hd.fnt"), {data, size});
    engine::Directories directories{fuzz::scratch().path(), fuzz::scratch().path(), {r.ownFolder, r.shipped}};
    engine::SdlResources resources(r.target->renderer(), directories, r.faces);
    engine::DisplayContext context(resources, r.scheduler, r.transitions);
    engine::BitmapText text(context, std::string(kFont), std::string(kText), engine::TextAlign::Center);
    engine::SdlCanvas canvas(r.target->renderer(), resources);
    canvas.begin({0, 0, 0, 1});
    text.setPosition({240, 160});
    text.render(canvas, engine::Affine{2, 0, 0, 2, 0, 0}, 1);
    canvas.end();
    return 0;
}
