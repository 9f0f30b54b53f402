#pragma once

#include "lessonpage.h"

// The gallery of ten other instruments: each picture, read from the folder Beeld2 every
// time the screen loads, opens the description of its instrument.
class frmOrkest7d : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<Image> pic1{this, "pic1"};
    Ctl<Image> pic2{this, "pic2"};
    Ctl<Image> pic3{this, "pic3"};
    Ctl<Image> pic4{this, "pic4"};
    Ctl<Image> pic5{this, "pic5"};
    Ctl<Image> pic6{this, "pic6"};
    Ctl<Image> pic7{this, "pic7"};
    Ctl<Image> pic8{this, "pic8"};
    Ctl<Image> pic9{this, "pic9"};
    Ctl<Image> pic10{this, "pic10"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label7{this, "Label7"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<Label> lblOrkest{this, "lblOrkest"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Label> Label8{this, "Label8"};
    Ctl<Label> Label9{this, "Label9"};
    Ctl<Label> Label10{this, "Label10"};

    // The ten instruments, one row each, in the order of the pictures: what the gallery
    // shows, and what the description and the listening screen take. The registers
    // txtOrkest1 and txtOrkest2 hold row N as the text of N, "1" to "10".
    struct Instrument {
        Ctl<Image> frmOrkest7d::*pic;
        Layout::Twips pictureAt;
        const char* galleryPicture; // in the folder Beeld2, spelled exactly so; stretched
        void (frmOrkest7d::*click)();
        Ctl<Label> frmOrkest7d::*name; // red, on or just under the picture's lower edge
        const char* caption;
        Layout::Twips nameAt;
        const char* listeningPicture; // in the folder Beeld3; shown at its own size
        const char* sound;            // under the media base
    };
    static const Instrument Instruments[10];

    // Only the orchestrion (row 6) can be looked into.
    static constexpr const char* Orchestrion = "6";

protected:
    void build() override;
    void Form_Load() override;

private:
    void pic1_Click();
    void pic2_Click();
    void pic3_Click();
    void pic4_Click();
    void pic5_Click();
    void pic6_Click();
    void pic7_Click();
    void pic8_Click();
    void pic9_Click();
    void pic10_Click();
    void cmdEinde_Click();

    // Opens the description of instrument `n` (1 to 10).
    void pick(int n);


};
