#pragma once

#include "lessonpage.h"

// Voice page 1: the voice as an instrument.
class frmOrkest6f : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f();
};
