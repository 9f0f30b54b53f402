#include "instruments.h"

namespace Instruments {

namespace {

// Mechanical instruments first (1 to 6), then the electric and electronic ones.
const Row Rows[] = {
    {"1", "\\carillon2.gif", {240, 1320, 1935, 1815}, "carillon", {720, 2880, 1095, 375},
     "\\carillon.gif", "\\Geluid2\\carillon.mp3"},
    {"2", "\\pianola2.gif", {240, 4320, 2655, 2775}, "pianola", {600, 6840, 1215, 375},
     "\\pianola.gif", "\\Geluid2\\pianola.mid"},
    {"3", "\\draaiorgel2.gif", {5040, 1200, 2295, 2055}, "draaiorgel", {5400, 3240, 1575, 375},
     "\\draaiorgel.gif", "\\Geluid2\\draaiorgel.mp3"},
    {"4", "\\speeldoos2.gif", {9360, 1200, 2295, 2295}, "speeldoos", {9240, 3360, 1575, 375},
     "\\speeldoos.gif", "\\Geluid2\\speeldoos.mid"},
    {"5", "\\draailier2.gif", {7080, 1200, 2415, 1935}, "draailier", {7920, 2640, 1455, 375},
     "\\draailier.gif", "\\Geluid2\\draailier.mp3"},
    {"6", "\\orchestrion2.gif", {4440, 3600, 3495, 3615}, "orchestrion", {5280, 7080, 1935, 375},
     "\\orchestrion.gif", "\\Geluid2\\orchestrion.mp3"},
    {"7", "\\synthesizer.WMF", {2280, 1560, 2895, 1815}, "synthesizer", {3240, 3120, 1695, 375},
     "\\synthesizer.gif", "\\Geluid2\\synthesizer.mp3"},
    {"8", "\\elekgitaar.WMF", {3120, 3840, 975, 3015}, "elektrische gitaar", {2880, 6960, 1575, 735},
     "\\elekgitaar.gif", "\\Geluid2\\elekgitaar.mp3"},
    {"9", "\\basgitaar.WMF", {8280, 3480, 975, 3255}, "basgitaar", {8160, 6720, 1455, 375},
     "\\basgitaar.gif", "\\Geluid2\\basgitaar.mp3"},
    {"10", "\\vibrafoon2.gif", {9240, 4080, 2415, 2055}, "vibrafoon", {9600, 6000, 1575, 375},
     "\\vibrafoon.gif", "\\Geluid2\\vibrafoon.mp3"},
};

} // namespace

std::span<const Row> table()
{
    return Rows;
}

} // namespace Instruments
