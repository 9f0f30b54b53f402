#pragma once

#include "lessonpage.h"

// Voice page 6: resonance.
class frmOrkest6f6 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f6();
};
