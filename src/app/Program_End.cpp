/*
 * Flushes the C output streams and leaves through _exit, or merely counts the call while recording
 * is on.
 */
#include "app/Program_End.h"

#include <cstdio>
#include <unistd.h>

namespace {
bool g_recording = false;
int g_count = 0;
} // namespace

void End_Program() {
    if (g_recording) {
        ++g_count;
        return;
    }
    // _exit itself flushes no stdio buffers.
    std::fflush(nullptr);
    ::_exit(0);
}

void Set_Program_End_Recording(bool on) {
    g_recording = on;
    g_count = 0;
}

int Program_End_Count() { return g_count; }
