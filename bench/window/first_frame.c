// Preloaded into a windowed program by scripts/bench: the first time a frame is shown, writes
// the wall clock's time in nanoseconds to the file named by BENCH_FIRST_FRAME and ends the
// program, so that launch to first frame is timed the same way for the game and its yardstick.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*) = NULL;
    if (present == NULL) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    const char* file = getenv("BENCH_FIRST_FRAME");
    if (file == NULL) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    FILE* out = fopen(file, "w");
    if (out != NULL) {
        fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fclose(out);
    }
    _exit(0);
}
