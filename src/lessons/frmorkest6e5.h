#pragma once

#include "lessonpage.h"

// The metronome: each red number plays that metronome speed on the effect player.
class frmOrkest6e5 : public LessonPage {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> lbl40{this, "lbl40"};
    Ctl<Label> lbl90{this, "lbl90"};
    Ctl<Label> lbl190{this, "lbl190"};
    Ctl<Label> lbl240{this, "lbl240"};

    frmOrkest6e5();

protected:
    void extras() override;
};
