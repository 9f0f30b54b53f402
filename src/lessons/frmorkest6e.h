#pragma once

#include "lessonpage.h"

// Conductor page 1: what a conductor is and how conducting began.
class frmOrkest6e : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6e();
};
