/*
 * Cuts sheets into frames and plays sequences of them. play() lists a sprite in the context;
 * advanceSprites() then calls advance(), which turns elapsed time into calls of step(), and these
 * move position_ and send events. position_ runs along the loop's path, and frameIndex() and
 * sheetFrame() map it to a frame. Listeners run in the middle of this and may pause or remove the
 * sprite, so its state is checked again after events.
 */
#include "engine/display/sprite.h"

#include "engine/base/log.h"
#include "engine/display/image.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const ImageSheet> ImageSheet::grid(std::string path, Vec2 frameSize, int count,
                                                   Vec2 sheetSize) {
    std::vector<Rect> frames;
    // Only whole columns count: a sheet 100 wide with frames of 32 has 3, so index 4 lands in
    // column 1, row 1. Without a usable width all frames go in one row, and the lower limit of 1
    // keeps the divisor above zero.
    const int columns = frameSize.x > 0 && sheetSize.x >= frameSize.x
                            ? static_cast<int>(sheetSize.x / frameSize.x)
                            : std::max(count, 1);
    for (int i = 0; i < count; ++i)
        frames.push_back({static_cast<float>(i % columns) * frameSize.x,
                          static_cast<float>(i / columns) * frameSize.y, frameSize.x, frameSize.y});
    return std::shared_ptr<const ImageSheet>(new ImageSheet(std::move(path), std::move(frames), sheetSize));
}

std::shared_ptr<const ImageSheet> ImageSheet::listed(std::string path, std::vector<Rect> frames,
                                                     Vec2 sheetSize) {
    return std::shared_ptr<const ImageSheet>(new ImageSheet(std::move(path), std::move(frames), sheetSize));
}

Rect ImageSheet::frame(int index) const {
    if (index < 0 || index >= frameCount()) return {};
    return frames_[static_cast<std::size_t>(index)];
}

Sprite::Sprite(DisplayContext& context, std::shared_ptr<const ImageSheet> sheet,
               std::vector<SpriteSequence> sequences)
    : DisplayObject(context), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // current() indexes sequences_ unchecked, so there must be at least one sequence.
    if (sequences_.empty())
        sequences_.push_back({.name = "default", .start = 1, .count = sheet_->frameCount()});
    for (auto& s : sequences_) {
        // Start 5 and count 3 become 5, 6, 7; listed frames win over both.
        if (s.frames.empty())
            for (int i = 0; i < s.count; ++i) s.frames.push_back(s.start + i);
        // An empty sequence gets frame 1, because frame lookup and the time per frame both rely on
        // numFrames() being at least 1.
        if (s.frames.empty()) s.frames.push_back(1);
    }
}

const std::string& Sprite::sequence() const {
    return current().name;
}
int Sprite::numFrames() const {
    return static_cast<int>(current().frames.size());
}

int Sprite::pathLength() const {
    const int n = numFrames();
    // A bounce over 4 frames has 7 positions, showing 0 1 2 3 2 1 0.
    return current().loopDirection == LoopDirection::Bounce && n > 1 ? 2 * n - 1 : n;
}

int Sprite::frameIndex() const {
    const int n = numFrames();
    // The way back is mirrored: with 4 frames, position 5 shows 2 * 4 - 2 - 5 = 1.
    return position_ < n ? position_ : 2 * n - 2 - position_;
}

int Sprite::sheetFrame() const {
    return current().frames[static_cast<std::size_t>(frameIndex())] - 1;
}

void Sprite::play() {
    if (playing_ || removed()) return;
    if (ended_) {
        position_ = 0;
        loopsDone_ = 0;
        ended_ = false;
    }
    playing_ = true;
    // The Began event waits for the next advance(), so no listener runs inside play().
    beganPending_ = true;
    // Restarting the clock keeps time spent paused from counting as play.
    last_ = context().scheduler.now();
    carried_ = {};
    // After a pause the sprite may still be in the list, and a second entry would advance it
    // twice.
    if (!registered_) {
        registered_ = true;
        context().sprites.push_back(*this);
    }
}

void Sprite::pause() {
    playing_ = false;
}

void Sprite::setSequence(std::string_view name) {
    auto it =
        std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s.name == name; });
    if (it == sequences_.end()) {
        log("sprite: no sequence \"{}\" on {}", name, sheet_->path());
        return;
    }
    sequence_ = static_cast<std::size_t>(it - sequences_.begin());
    position_ = 0;
    loopsDone_ = 0;
    playing_ = false;
    ended_ = false;
}

void Sprite::setFrame(int frame) {
    // Out-of-range numbers go to the nearest end: 9 of 4 gives position 3. In a bounce this is
    // always on the way out.
    position_ = std::clamp(frame, 1, numFrames()) - 1;
    carried_ = {};
}

Vec2 Sprite::size() const {
    // Without a set size the sprite takes that of the current frame, so it can change while
    // playing.
    if (size_) return *size_;
    const Rect f = sheet_->frame(sheetFrame());
    return {f.width, f.height};
}

bool Sprite::emit(SpritePhase phase) {
    if (onSprite) onSprite({phase, this});
    return !removed();
}

bool Sprite::step() {
    if (position_ + 1 < pathLength()) {
        ++position_;
        return emit(SpritePhase::Next);
    }
    ++loopsDone_;
    if (current().loopCount > 0 && loopsDone_ >= current().loopCount) {
        // Both flags are set before the event goes out, so a listener that calls play() on Ended
        // restarts from the first frame.
        playing_ = false;
        ended_ = true;
        emit(SpritePhase::Ended);
        return false;
    }
    // A bounce ends each loop on its first frame; the next loop goes on from the second.
    position_ = pathLength() > numFrames() ? 1 : 0;
    return emit(SpritePhase::Loop);
}

void Sprite::advance(GameTime now) {
    if (!playing_) return;
    if (beganPending_) {
        beganPending_ = false;
        // The listener may have paused or removed the sprite, and then no frame may pass.
        if (!emit(SpritePhase::Began) || !playing_) return;
    }
    // The time is shared among the frames, not the path: 400 ms over 4 frames is 100 ms each, so a
    // bounce takes longer to come back.
    const GameTime perFrame = current().time.count() > 0
                                  ? std::chrono::duration_cast<GameTime>(current().time) / numFrames()
                                  : GameTime(0);
    if (perFrame.count() == 0) {
        last_ = now;
        step();
        return;
    }
    // Time short of a whole frame is carried over, and a long gap is caught up: 250 ms at 100 ms
    // per frame makes two steps and leaves 50.
    carried_ += now - last_;
    last_ = now;
    while (playing_ && carried_ >= perFrame) {
        carried_ -= perFrame;
        if (!step()) return;
    }
}

void Sprite::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    const Rect dest = localBounds();
    const ImageInfo* info = context().resources.image(sheet_->path());
    if (!info) {
        drawPlaceholder(canvas, context().resources, sheet_->path(), dest, toOutput, alpha);
        return;
    }
    const Rect f = sheet_->frame(sheetFrame());
    const Vec2 sheet = sheet_->sheetSize();
    // Converts sheet units to pixels: a sheet 100 wide on a 200 pixel picture doubles every x, so
    // 32 becomes 64. A sheet size of zero leaves the units as pixels.
    const float kx = sheet.x > 0 ? static_cast<float>(info->pixelWidth) / sheet.x : 1;
    const float ky = sheet.y > 0 ? static_cast<float>(info->pixelHeight) / sheet.y : 1;
    canvas.drawImage(*info, {f.x * kx, f.y * ky, f.width * kx, f.height * ky}, dest, toOutput,
                     {tint_.r, tint_.g, tint_.b, tint_.a * alpha});
}

void advanceSprites(DisplayContext& context) {
    const GameTime now = context.scheduler.now();
    // A copy: listeners may start other sprites or remove this one.
    const std::vector<Ref<Sprite>> playing = context.sprites;
    for (const Ref<Sprite>& s : playing)
        if (s) s->advance(now);
    std::erase_if(context.sprites, [](const Ref<Sprite>& s) { return !s || !s->isPlaying(); });
    // Sprites just dropped from the list lose their flag, so that a later play() lists them again.
    for (const Ref<Sprite>& s : playing)
        if (s && !s->isPlaying()) s->registered_ = false;
}

}  // namespace engine
