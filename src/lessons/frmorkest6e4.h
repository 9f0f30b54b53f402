#pragma once

#include "lessonpage.h"

// Conductor page 4: tuning the orchestra. The conductor's picture opens the metronome.
class frmOrkest6e4 : public LessonPage {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};

    frmOrkest6e4();

protected:
    void extras() override;

private:
    void Image1_Click();
};
