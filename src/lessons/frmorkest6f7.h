#pragma once

#include "lessonpage.h"

// Voice page 7: articulation. Its "Sluiten" ends the chapter with the waltz.
class frmOrkest6f7 : public LessonPage {
    Q_OBJECT
public:
    frmOrkest6f7();
};
