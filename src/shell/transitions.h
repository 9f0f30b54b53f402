#pragma once

// The transition steps as the handlers write them, over the start screen's slot eenForm;
// the sound steps come with them.

#include "frmstart.h"
#include "muziek.h"

namespace Go {

// Create: a new screen of T, stored in eenForm, not yet shown.
template <class T>
T& create()
{
    return Screens::create<T>(start().eenForm);
}

// Create and show: a new screen of T, stored in eenForm and shown.
template <class T>
T& createAndShow()
{
    return Screens::createAndShow<T>(start().eenForm);
}

// Return through eenForm: T's default screen, stored in eenForm and shown.
template <class T>
T& returnTo()
{
    return Screens::returnTo<T>(start().eenForm);
}

// Show a type by name: its default screen.
template <class T>
T& showByName()
{
    T& screen = Screens::byName<T>();
    screen.show();
    return screen;
}

} // namespace Go
