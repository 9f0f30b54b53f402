#include "screentypes.h"

#include "frmeinde.h"
#include "frmhelp.h"
#include "frminleiding.h"
#include "frmintro.h"
#include "frmlijst.h"
#include "frmstart.h"

void registerScreenTypes()
{
    Screens::registerType<frmIntro>();
    Screens::registerType<frmInleiding>();
    Screens::registerType<frmStart>();
    Screens::registerType<frmEinde>();
    Screens::registerType<frmLijst>();
    Screens::registerType<frmHelp>();
}
