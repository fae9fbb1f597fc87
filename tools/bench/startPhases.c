/* Preloaded by `./bench --phases` into the program and the bare window: marks when a start
 * passes a few milestones, to show where the time before the window is mapped goes. Appends
 * one line to the file named by OSTREVAN_BENCH_PHASES, each mark a CLOCK_MONOTONIC time in
 * nanoseconds and the process's CPU time (user and system, all threads) in microseconds then:
 *   loaded     the libraries are mapped and relocated (this library's constructor)
 *   main       main() is entered: the executable's own constructors have run
 *   connect    the xcb platform plugin is loaded and opens the X connection
 *   fonts      the main thread asks fontconfig for its configuration and font list (FcInit)
 *   fontsRead  it has them: read then, or already read on another thread (the program reads
 *              them ahead on a thread of its own, whose FcInit is not marked)
 *   map        the window is mapped (xcb_map_window)
 * Nothing else changes: every call goes through to the real one. Only the benchmark uses it;
 * the program itself reads no environment. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

enum { kLoaded, kMain, kConnect, kFonts, kFontsRead, kMap, kMarks };
static const char *const kNames[kMarks] = {"loaded", "main",      "connect",
                                           "fonts",  "fontsRead", "map"};
static long long markNs[kMarks];
static long cpuUs[kMarks];

static void mark(int which)
{
    if (markNs[which])
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    markNs[which] = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    cpuUs[which] = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                   usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

static void report(void)
{
    const char *path = getenv("OSTREVAN_BENCH_PHASES");
    FILE *file = path ? fopen(path, "a") : NULL;
    if (!file)
        return;
    for (int i = 0; i < kMarks; ++i)
        fprintf(file, "%s%s=%lld,%ld", i ? " " : "", kNames[i], markNs[i], cpuUs[i]);
    fprintf(file, "\n");
    fclose(file);
}

__attribute__((constructor)) static void loaded(void)
{
    mark(kLoaded);
}

typedef int (*Main)(int, char **, char **);
static Main realMain;

static int markedMain(int argc, char **argv, char **envp)
{
    mark(kMain);
    return realMain(argc, argv, envp);
}

typedef int (*StartMain)(Main, int, char **, void (*)(void), void (*)(void), void (*)(void),
                         void *);

int __libc_start_main(Main main, int argc, char **argv, void (*init)(void), void (*fini)(void),
                      void (*rtldFini)(void), void *stackEnd)
{
    realMain = main;
    StartMain real = (StartMain)dlsym(RTLD_NEXT, "__libc_start_main");
    return real(markedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

typedef struct xcb_connection_t xcb_connection_t;
typedef struct
{
    unsigned int sequence;
} xcb_void_cookie_t;

xcb_connection_t *xcb_connect(const char *display, int *screen)
{
    mark(kConnect);
    xcb_connection_t *(*real)(const char *, int *) =
        (xcb_connection_t * (*)(const char *, int *)) dlsym(RTLD_NEXT, "xcb_connect");
    return real(display, screen);
}

static int onMainThread(void)
{
    return gettid() == getpid();
}

int FcInit(void)
{
    int (*real)(void) = (int (*)(void))dlsym(RTLD_NEXT, "FcInit");
    const int marked = onMainThread();
    if (marked)
        mark(kFonts);
    const int result = real();
    if (marked)
        mark(kFontsRead);
    return result;
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t *connection, uint32_t window)
{
    xcb_void_cookie_t (*real)(xcb_connection_t *, uint32_t) =
        (xcb_void_cookie_t(*)(xcb_connection_t *, uint32_t))dlsym(RTLD_NEXT, "xcb_map_window");
    if (!markNs[kMap]) {
        mark(kMap);
        report();
    }
    return real(connection, window);
}
