#pragma once

#include "scoregallery.h"

// The score gallery, last screen: four scores; "Sluiten" leads back to a new conductor page 3.
class frmOrkest6e10 : public ScoreGallery {
    Q_OBJECT
public:
    frmOrkest6e10();
};
