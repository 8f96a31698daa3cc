// Counts the frames a program presents through SDL: loaded with LD_PRELOAD, it stands in
// for SDL_RenderPresent, notes the time of every call, and at exit writes to
// $PRESENT_COUNTER_FILE the frames presented after $PRESENT_COUNTER_SKIP seconds, the
// seconds they span, and how many gaps between them exceeded 1.5 frames of 60 Hz.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double start = -1.0, first = -1.0, previous = -1.0;
static long frames = 0, late = 0;
static double worst = 0.0;

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = NULL;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    // A program that loads SDL privately (with a module of its own) has it out of reach of
    // RTLD_NEXT; SDL is loaded by the time it presents, so it is found by name.
    if (!real) {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl) real = (void (*)(void*))dlsym(sdl, "SDL_RenderPresent");
    }
    real(renderer);
    double now = Now();
    if (start < 0.0) start = now;
    const char* skip = getenv("PRESENT_COUNTER_SKIP");
    if (now - start < (skip ? atof(skip) : 0.0)) return;
    if (first < 0.0) first = now;
    if (previous >= 0.0) {
        double gap = now - previous;
        if (gap > 1.5 / 60.0) ++late;
        if (gap > worst) worst = gap;
    }
    previous = now;
    ++frames;
}

__attribute__((destructor)) static void Report(void) {
    const char* path = getenv("PRESENT_COUNTER_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (!out) return;
    fprintf(out, "%ld %.3f %ld %.1f\n", frames, previous - first, late, worst * 1000.0);
    fclose(out);
}
