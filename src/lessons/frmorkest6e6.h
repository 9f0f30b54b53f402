#pragma once

#include "lessonpage.h"

// The tuning fork: each red letter plays that fork's tone on the effect player. "Sluiten"
// leads back to conductor page 4 and brings the background music back.
class frmOrkest6e6 : public LessonPage {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> lblA{this, "lblA"};
    Ctl<Label> lblB{this, "lblB"};
    Ctl<Label> lblC{this, "lblC"};
    Ctl<Label> lblD{this, "lblD"};
    Ctl<Label> lblE{this, "lblE"};
    Ctl<Label> lblF{this, "lblF"};
    Ctl<Label> lblG{this, "lblG"};
    Ctl<Label> Label3{this, "Label3"};

    frmOrkest6e6();

protected:
    void extras() override;
};
