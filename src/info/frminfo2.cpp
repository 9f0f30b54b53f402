#include "frminfo2.h"

#include "frminfo.h"

void frmInfo2::build()
{
    infoFrame(QStringLiteral("frminfo2.Text1"), 480, &frmInfo2::cmdEinde_Click);
    tabOrder({cmdEinde, Text1});
}

// Back to the default information screen: fresh when it is not loaded, or as it was left
// when it is the one that opened these aims.
void frmInfo2::cmdEinde_Click()
{
    Go::returnTo<frmInfo>();
    unload();
}
