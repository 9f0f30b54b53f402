#pragma once

#include "lessonpage.h"

// Conductor page 2: how a conductor directs, and the concertmaster.
class frmOrkest6e2 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6e2();
};
