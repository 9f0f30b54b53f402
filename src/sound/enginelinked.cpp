// Tests and benchmarks link the sound engine in; the program loads it (engineloader.cpp).

#include "player.h"

namespace sound {

Player* newPlayer(Mixer* mixer)
{
    return tonivers2_sound_player(mixer);
}

} // namespace sound
