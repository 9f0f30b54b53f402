#include "screentypes.h"

#include "frmeinde.h"
#include "frminleiding.h"
#include "frmintro.h"
#include "frmstart.h"

void registerScreenTypes()
{
    Screens::registerType<frmIntro>();
    Screens::registerType<frmInleiding>();
    Screens::registerType<frmStart>();
    Screens::registerType<frmEinde>();
}
