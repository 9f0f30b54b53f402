#include "frminfo.h"

#include "frminfo2.h"

void frmInfo::build()
{
    infoFrame(QStringLiteral("frminfo.Text1"), 600, &frmInfo::cmdEinde_Click);
    on(button(Command1, QStringLiteral("&DOELSTELLINGEN"), {8640, 7440, 2895, 615})
           ->coloured(Colour::BrightGreen)->arial(14.25, Layout::Weight::Bold),
       &CommandButton::Click, &frmInfo::Command1_Click);

    tabOrder({cmdEinde, Command1, Text1});
}

// Side trip to the aims. An information screen the start screen made is not seen again
// after this (the way back shows the default one), so hiding it also releases it.
void frmInfo::Command1_Click()
{
    Go::createAndShow<frmInfo2>();
    hide();
}

void frmInfo::cmdEinde_Click()
{
    if (start().txtInfo->text() == QLatin1String("1"))
        Go::showByName<frmStart>();
    unload();
}
