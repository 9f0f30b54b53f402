// Prints the two addresses as the program gets them, one line each, every byte in hex.
#include "publishersettings.h"

#include <cstdio>

int main()
{
    const char* const values[] = {TONIVERS_PUBLISHER_EMAIL, TONIVERS_PUBLISHER_WEBSITE};
    for (const char* value : values) {
        for (const char* c = value; *c; ++c)
            std::printf("%02x", unsigned(static_cast<unsigned char>(*c)));
        std::printf("\n");
    }
}
