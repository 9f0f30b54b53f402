#include "frminleiding.h"

#include "builtin.h"
#include "frmstart.h"
#include "toonland.h"
#include "transitions.h"

using Layout::Weight::Bold;

void frmInleiding::build()
{
    caption(Toonland::Caption);
    backColour(Colour::LightGreen);

    label(lblReken, Toonland::Banner, {360, 0, 10215, 735})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(27.75, Bold);
    label(Label2, QStringLiteral("EEN KORTE INLEIDING."), {360, 720, 9615, 495})
        ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold);
    // No border and the screen's colour: the text reads as if printed on the screen.
    textBox(Text1, BuiltIn::text(QStringLiteral("frminleiding.Text1")), {360, 1320, 11175, 6015}, TextBox::MultiLine)
        ->readOnly()->border(false)->colours(Colour::LightGreen, Colour::Blue)->arial(14.25, Bold);
    on(button(cmdEinde, QStringLiteral("&Verder"), {5400, 7440, 1455, 615})->arial(15.75),
       &CommandButton::Click, &frmInleiding::cmdEinde_Click);

    tabOrder({cmdEinde, Text1});
}

void frmInleiding::cmdEinde_Click()
{
    Go::showByName<frmStart>();
    start().txtNaam->SetFocus();
    unload();
}
