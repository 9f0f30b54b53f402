#pragma once

// The transition steps as the handlers write them, over the start screen's slot eenForm,
// and the sound steps over its two players.

#include "frmstart.h"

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

namespace Muziek {

// The toggle over the start screen's register txtMuziek and background player.
void WisselMuziek();

// The background player is given another piece: media base + `relative`.
void SetAchtergrond(const QString& relative);

// The effect sequence: stop the effect player, give it media base + `relative`, play.
void SpeelEffect(const QString& relative);

// The sequence's three steps, for handlers that choose the file between stop and play.
void StopEffect();
void SetEffect(const QString& relative);
void PlayEffect();

} // namespace Muziek
