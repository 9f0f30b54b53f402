#pragma once

#include "lessonpage.h"

// Voice page 3: the larynx and the vocal folds.
class frmOrkest6f3 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f3();
};
