#pragma once

namespace sound {

// Starts loading the sound engine, with the sound libraries it needs, on a helper thread.
// The program calls it once the splash screen is painted; the first player made waits for
// the load to end (or loads the engine itself when nothing started it).
void loadEngineInBackground();

} // namespace sound
