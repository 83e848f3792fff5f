#pragma once
// Sprite sheets and animated sprites. A sheet is one picture cut into frames, given in sheet units
// (the sheet's content size maps onto the picture's pixels, whatever their count). A sprite plays
// named sequences of frames; the runtime advances playing sprites once per tick.
#include "engine/display/display_object.h"
#include "engine/time/scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImageSheet {
public:
    // `count` frames of one size, left to right and then top to bottom across the sheet.
    static std::shared_ptr<const ImageSheet> grid(std::string path, Vec2 frameSize, int count,
                                                  Vec2 sheetSize);
    // Frames at the rectangles given (sheet units).
    static std::shared_ptr<const ImageSheet> listed(std::string path, std::vector<Rect> frames,
                                                    Vec2 sheetSize);

    const std::string& path() const { return path_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    Rect frame(int index) const;  // from 0; an empty rectangle outside the sheet's frames
    Vec2 sheetSize() const { return sheetSize_; }

private:
    ImageSheet(std::string path, std::vector<Rect> frames, Vec2 sheetSize)
        : path_(std::move(path)), frames_(std::move(frames)), sheetSize_(sheetSize) {}
    std::string path_;
    std::vector<Rect> frames_;
    Vec2 sheetSize_;
};

enum class LoopDirection { Forward, Bounce };

struct SpriteSequence {
    std::string name{};
    int start = 1, count = 1;   // consecutive sheet frames from `start` (counted from 1) ...
    std::vector<int> frames{};  // ... or these sheet frames (from 1), when any are listed
    Millis time{0};             // for one pass through the frames; 0: one frame per tick
    int loopCount = 0;          // 0: for ever
    LoopDirection loopDirection = LoopDirection::Forward;  // a bounce goes there and back
};

enum class SpritePhase { Began, Next, Loop, Ended };

// Runtime only: advances every playing sprite of the context by one tick, sending its events.
void advanceSprites(DisplayContext& context);

struct SpriteEvent {
    SpritePhase phase = SpritePhase::Began;
    class Sprite* target = nullptr;
};

class Sprite : public DisplayObject {
public:
    // Starts on the first frame of the first sequence, not playing.
    Sprite(DisplayContext& context, std::shared_ptr<const ImageSheet> sheet,
           std::vector<SpriteSequence> sequences);

    void play();  // from where it stands; from the start again once it has ended
    void pause();
    void setSequence(std::string_view name);  // its first frame, not playing; unknown names are logged
    void setFrame(int frame);                 // within the sequence, from 1
    int frame() const { return frameIndex() + 1; }
    int numFrames() const;
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const;
    void setFillColor(Color tint) { tint_ = tint; }

    // Phases of the animation: began, each new frame, each new loop, ended.
    std::function<void(const SpriteEvent&)> onSprite;

    Vec2 size() const override;
    void setSize(Vec2 s) override { size_ = s; }

    // Runtime only, through advanceSprites.
    void advance(GameTime now);

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

private:
    friend void advanceSprites(DisplayContext& context);
    const SpriteSequence& current() const { return sequences_[sequence_]; }
    int pathLength() const;  // positions in one loop
    int frameIndex() const;  // within the sequence, from 0
    int sheetFrame() const;  // within the sheet, from 0
    bool step();             // false when it ended or the sprite was removed by a listener
    bool emit(SpritePhase phase);

    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    int position_ = 0;  // along the loop's path
    int loopsDone_ = 0;
    bool playing_ = false, ended_ = false, beganPending_ = false, registered_ = false;
    GameTime last_{}, carried_{};
    std::optional<Vec2> size_;
    Color tint_ = kWhite;
};

}  // namespace engine
