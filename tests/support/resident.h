#pragma once

// The resident memory of this process, in kB, for figures that must stay flat.

#include <cstdio>
#include <cstdlib>
#include <cstring>

inline long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// One line of /proc/self/status in kB: "RssAnon" (the process's own memory), "RssFile"
// (pages of mapped files: libraries' code, fonts), "VmHWM" (the peak).
inline long statusKb(const char* key)
{
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(key);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, n) == 0 && line[n] == ':')
                kb = std::atol(line + n + 1);
        std::fclose(f);
    }
    return kb;
}
