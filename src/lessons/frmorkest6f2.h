#pragma once

#include "lessonpage.h"

// Voice page 2: breathing.
class frmOrkest6f2 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f2();
};
