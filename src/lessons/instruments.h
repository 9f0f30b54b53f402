#pragma once

#include "layout.h"

#include <span>

// The ten instruments of chapter 7, one row each, in the order of the gallery's pictures:
// what the gallery shows, what the description and the listening screen take. The
// registers txtOrkest1 and txtOrkest2 hold a row's number as text, "1" to "10".
namespace Instruments {

struct Row {
    const char* number;
    const char* galleryPicture;   // in the folder Beeld2, spelled exactly so; stretched
    Layout::Twips pictureAt;
    const char* name;             // the red name on or just under the picture's lower edge
    Layout::Twips nameAt;
    const char* listeningPicture; // in the folder Beeld3; shown at its own size
    const char* sound;            // under the media base
};

std::span<const Row> table();

// Only the orchestrion can be looked into.
inline constexpr const char* Orchestrion = "6";

} // namespace Instruments
