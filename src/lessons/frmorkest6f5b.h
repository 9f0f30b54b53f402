#pragma once

#include "lessonpage.h"

// The six singing voices: three women on the left, three men on the right. A click on a
// singer plays an excerpt on the effect player and names the work it comes from.
class frmOrkest6f5b : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Image> pic1{this, "pic1"};
    Ctl<Image> pic2{this, "pic2"};
    Ctl<Image> pic3{this, "pic3"};
    Ctl<Image> pic4{this, "pic4"};
    Ctl<Image> pic5{this, "pic5"};
    Ctl<Image> pic6{this, "pic6"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label7{this, "Label7"};
    Ctl<Label> Label8{this, "Label8"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<Label> lblStem{this, "lblStem"};
    Ctl<Label> lblStem2{this, "lblStem2"};

protected:
    void build() override;

private:
    void pic1_Click();
    void pic2_Click();
    void pic3_Click();
    void pic4_Click();
    void pic5_Click();
    void pic6_Click();
    void cmdEinde_Click();

    void kiesStem(const QString& number);
    void SpeelStem();
    void ToonFragment();
};
