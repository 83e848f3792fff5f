// The yardstick the game's window is measured against: a bare SDL window of the game's size,
// opened the way the game opens its own, that draws one picture and nothing else.
//
//   reference_window PICTURE                 draws it once, then waits for the window to close
//   reference_window PICTURE --fps 60        draws it again 60 times a second
//   reference_window PICTURE --sprites 200   and 200 sprites over it, each turning
//
// With --seconds S it closes itself after S seconds.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

struct Options {
    const char* picture = nullptr;
    int fps = 0;
    int sprites = 0;
    double seconds = 0;  // 0: until closed
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--fps") == 0 && more) {
            options.fps = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--sprites") == 0 && more) {
            options.sprites = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seconds") == 0 && more) {
            options.seconds = std::atof(argv[++i]);
        } else if (argv[i][0] != '-' && options.picture == nullptr) {
            options.picture = argv[i];
        } else {
            return false;
        }
    }
    if (options.sprites > 0 && options.fps == 0) options.fps = 60;
    return options.picture != nullptr;
}

// Whatever came in; false once the window is to close.
bool drain(bool wait) {
    SDL_Event e;
    if (wait) {
        if (SDL_WaitEventTimeout(&e, 100) && (e.type == SDL_QUIT)) return false;
    }
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) return false;
    return true;
}

void draw(SDL_Renderer* renderer, SDL_Texture* picture, int sprites, double t) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    for (int i = 0; i < sprites; ++i) {
        // A grid of 20 by 10 small copies of the picture, each turning at its own pace.
        const SDL_Rect box{(i % 20) * w / 20, (i / 20 % 10) * h / 10, w / 20, h / 10};
        const double angle = t * (60 + i % 7 * 15) + i * 11;
        SDL_RenderCopyEx(renderer, picture, nullptr, &box, angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: reference_window PICTURE [--fps N] [--sprites N] [--seconds S]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "reference_window: %s\n", SDL_GetError());
        return 1;
    }
    // The game's window and renderer, asked for in the same way.
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, options.picture) : nullptr;
    if (picture == nullptr) {
        std::fprintf(stderr, "reference_window: %s\n", SDL_GetError());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frame = options.fps > 0 ? std::chrono::duration<double>(1.0 / options.fps) : std::chrono::duration<double>(0);
    auto next = start;
    draw(renderer, picture, options.sprites, 0);
    for (bool open = true; open;) {
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        if (options.seconds > 0 && t >= options.seconds) break;
        if (options.fps == 0) {
            open = drain(/*wait=*/true);
            continue;
        }
        next += std::chrono::duration_cast<Clock::duration>(frame);
        std::this_thread::sleep_until(next);
        open = drain(/*wait=*/false);
        draw(renderer, picture, options.sprites, t);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
