#pragma once

#include "lessonpage.h"

// Conductor page 3: the score. Its picture of a score opens the score gallery.
class frmOrkest6e3 : public LessonPage {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};

    frmOrkest6e3();

protected:
    void extras() override;

private:
    void Image1_Click();
};
