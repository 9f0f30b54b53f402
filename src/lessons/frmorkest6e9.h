#pragma once

#include "scoregallery.h"

// The score gallery, third screen: three scores.
class frmOrkest6e9 : public ScoreGallery {
    Q_OBJECT
public:
    frmOrkest6e9();
};
