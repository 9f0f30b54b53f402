#pragma once

#include "lessonpage.h"

// The description of the instrument picked in the gallery: a large reading field that the
// gallery fills from one of ten hidden descriptions, and the way on to its sound.
class frmOrkest8d : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<TextBox> txtInfo{this, "txtInfo"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<TextBox> txt1{this, "txt1"};
    Ctl<TextBox> txt2{this, "txt2"};
    Ctl<TextBox> txt3{this, "txt3"};
    Ctl<TextBox> txt4{this, "txt4"};
    Ctl<TextBox> txt5{this, "txt5"};
    Ctl<TextBox> txt6{this, "txt6"};
    Ctl<TextBox> txt7{this, "txt7"};
    Ctl<TextBox> txt8{this, "txt8"};
    Ctl<TextBox> txt9{this, "txt9"};
    Ctl<TextBox> txt10{this, "txt10"};
    Ctl<CommandButton> cmdMediaPlayer{this, "cmdMediaPlayer"};

    // Gives the effect player the sound of the instrument in txtOrkest2, without starting it.
    static void KiesGeluid();

protected:
    void build() override;

private:
    void cmdMediaPlayer_Click();
    void cmdEinde_Click();

    // Puts the listening picture of the instrument in txtOrkest1 into the listening screen
    // in eenForm; for the orchestrion it also offers the view of its inside.
    void KiesAfbeelding();
};
