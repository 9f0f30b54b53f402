#pragma once

#include "lessonpage.h"

// The chapter menu: the three chapters of this lesson part, and the way back to the start.
class frmOrkest5 : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<Image> Image9{this, "Image9"};
    Ctl<CommandButton> cmdNiemen{this, "cmdNiemen"};
    Ctl<CommandButton> Command1{this, "Command1"};
    Ctl<CommandButton> Command2{this, "Command2"};

protected:
    void build() override;

private:
    void cmdNiemen_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdEinde_Click();
};
