#pragma once

#include "lessonpage.h"

// Chapter 7, other instruments: how mechanical, electric and electronic instruments
// make or amplify their sound.
class frmOrkest6d : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6d();
};
