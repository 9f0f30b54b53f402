#pragma once

#include "scoregallery.h"

// The score gallery, first screen: three old scores side by side.
class frmOrkest6e7 : public ScoreGallery {
    Q_OBJECT
public:
    frmOrkest6e7();
};
