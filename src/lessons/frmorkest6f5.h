#pragma once

#include "lessonpage.h"

// Voice page 5: the voice types. Its drawing opens the six singers.
class frmOrkest6f5 : public LessonPage {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};

    frmOrkest6f5();

protected:
    void extras() override;

private:
    void Image2_Click();
};
