#pragma once

#include "lessonpage.h"

// The instrument listening screen: a large picture of the instrument while its sound plays;
// the sound again on request, and for the orchestrion a look inside.
class frmOrkest9d : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<Image> imgInstrument{this, "imgInstrument"};
    Ctl<Image> imgPiano2{this, "imgPiano2"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<CommandButton> Command1{this, "Command1"};
    Ctl<CommandButton> cmdMediaPlayer{this, "cmdMediaPlayer"};

protected:
    void build() override;

private:
    void cmdMediaPlayer_Click();
    void Command1_Click();
    void cmdEinde_Click();
};
