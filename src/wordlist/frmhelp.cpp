#include "frmhelp.h"

#include "builtin.h"
#include "frmlijst.h"
#include "transitions.h"

using Layout::Weight::Bold;

void frmHelp::build()
{
    caption(QStringLiteral("Hulp bij het gebruik van : OPZOEKEN - TOONLAND - DEEL 6 - TONIVERS 2"));
    backColour(Colour::LightGrey);

    textBox(Text1, BuiltIn::text(QStringLiteral("frmhelp.Text1")), {1560, 360, 9015, 5055}, TextBox::MultiLine)
        ->colours(Colour::LightYellow, Colour::Red)->arial(12, Bold);
    on(button(cmdEinde, QStringLiteral("&Sluiten"), {5400, 7440, 1455, 615})->arial(15.75),
       &CommandButton::Click, &frmHelp::cmdEinde_Click);

    tabOrder({cmdEinde, Text1});
}

void frmHelp::cmdEinde_Click()
{
    if (start().txtHelp->text() == QLatin1String("1"))
        Go::showByName<frmLijst>();
    unload();
}
