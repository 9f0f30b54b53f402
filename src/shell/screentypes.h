#pragma once

// Makes every screen type reachable by its name as text.
void registerScreenTypes();
