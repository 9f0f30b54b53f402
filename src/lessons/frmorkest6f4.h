#pragma once

#include "lessonpage.h"

// Voice page 4: registers and range.
class frmOrkest6f4 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f4();
};
