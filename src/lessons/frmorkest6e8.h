#pragma once

#include "scoregallery.h"

// The score gallery, second screen: four scores.
class frmOrkest6e8 : public ScoreGallery {
    Q_OBJECT
public:
    frmOrkest6e8();
};
